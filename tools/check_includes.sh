#!/usr/bin/env bash
# Fails if a source or a header does not compile on its own, as one may that leans on what the
# precompiled headers, or another file of its joined folder, brought in before it. Each file is
# parsed alone and not built, which costs a fraction of a build.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh
out=build-includes
mkdir -p "$out"
cmake --preset optimised -B "$out" -DOSTREL_JOIN_FOLDERS=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  >"$out/configure.log"

# The build's command for each source, without its output. A file that the build leaves out, such
# as a header or a fuzzer, takes that of a source of its folder, or failing that of the game's main.
declare -A commands
while read -r file && read -r command; do
  commands[$file]=$command
  commands[$(dirname "$file")]=$command
done < <(jq -r '.[] | .file, (.command | sub(" -o \\S+ -c \\S+$"; ""))' "$out/compile_commands.json")
fallback=${commands[$PWD/src/app/main.cpp]}

command_of() {
  local path=$1
  while [ "$path" != / ] && [ -z "${commands[$path]:-}" ]; do path=$(dirname "$path"); done
  echo "${commands[$path]:-$fallback}"
}

# A header that some source includes before anything else is checked with that source.
declare -A checked
mapfile -t sources < <(git ls-files '*.cpp')
for source in "${sources[@]}"; do
  [[ $(grep -m1 '^#' "$source") =~ ^#include\ \"(.+)\"$ ]] || continue
  for folder in "$(dirname "$source")" src tests tools; do
    [ -f "$folder/${BASH_REMATCH[1]}" ] && checked[$folder/${BASH_REMATCH[1]}]=1 && break
  done
done
units=("${sources[@]}")
for header in $(git ls-files '*.h'); do
  [ -n "${checked[$header]:-}" ] || units+=("$header")
done

# A header is parsed as the one line of a unit of its own. Warnings are left to the builds.
parse() {
  local file=${1%%$'\t'*} command="${1#*$'\t'} -fsyntax-only -w" errors
  if [[ $file == *.h ]]; then
    command+=" -x c++ - <<<'#include \"$PWD/$file\"'"
  else
    command+=" $file"
  fi
  if ! errors=$(eval "$command" 2>&1); then
    printf '%s does not compile on its own:\n%s\n' "$file" "$(head -n 20 <<<"$errors")"
    return 1
  fi
}
export -f parse

for unit in "${units[@]}"; do
  printf '%s\t%s\0' "$unit" "$(command_of "$PWD/$unit")"
done >"$out/units"
# shellcheck disable=SC2016
xargs -0 -n 1 -P "$(nproc)" bash -c 'parse "$1"' _ <"$out/units" || {
  echo "includes: a file must include all that it uses"
  exit 1
}
echo "includes: ${#units[@]} files compile on their own"
