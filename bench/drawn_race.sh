#!/usr/bin/env bash
# Races one level drawn, from a fresh save past the tutorial, and prints playtest's race line with
# its frame rate, 99th percentile, draws and triangles. Run it from the top of a built checkout:
#   LP_NUM_THREADS=1 taskset -c 12-14 bench/drawn_race.sh 15 [more playtest options]
set -euo pipefail
level=${1:?usage: bench/drawn_race.sh LEVEL [playtest options]}
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The rating prompt would open over the race of a player past its first levels.
save="{\\\"TutorialPrefs\\\":{\\\"curState\\\":4,\\\"saveState\\\":4},"
save+="\\\"GameInfoPrefs\\\":{\\\"level\\\":$level},\\\"GamePackagePrefs\\\":{\\\"stopShowRate\\\":true}}"
printf '{"dataKey":"%s"}' "$save" >"$folder/prefs.json"
printf 'home\ndrive\n' | build/playtest --render --data-dir "$folder" "$@" - 2>/dev/null | grep '^race'
