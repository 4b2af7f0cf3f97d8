#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ with clang into build-fuzz/ and runs them side by side:
#   tools/fuzz.sh [SECONDS [FUZZER...]]     (30 seconds each, all of them, by default)
# A crash, a sanitizer's report, a leak, an escaped exception or an input that hangs fails the run.
# The input that did it is kept in build-fuzz/findings/; `build-fuzz/FUZZER INPUT` plays it again.
# What the fuzzers learn stays in build-fuzz/corpus/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
fuzzers=("$@")
[ ${#fuzzers[@]} -gt 0 ] || fuzzers=(save map_list bundle remote_settings)

tools/install_packages.sh
out=build-fuzz
mkdir -p "$out"
if ! { cmake --preset fuzz && cmake --build --preset fuzz; } >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log"
  echo "fuzz: the fuzzers could not be built"
  exit 1
fi

# The project's own files start each corpus.
seeds_of() {
  case $1 in
    bundle) echo fuzz/seeds/bundle assets/tracks assets/extra_tracks ;;
    *) echo "fuzz/seeds/$1" ;;
  esac
}

mkdir -p "$out/findings"
run() {
  local fuzzer=$1 corpus=$out/corpus/$1
  mkdir -p "$corpus"
  # shellcheck disable=SC2046
  "$out/${fuzzer}_fuzzer" "$corpus" $(seeds_of "$fuzzer") -dict=fuzz/json.dict \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
    -print_final_stats=1 -artifact_prefix="$out/findings/$fuzzer-" >"$out/findings/$fuzzer.log" 2>&1
}

# All at once: each takes one core.
pids=()
for fuzzer in "${fuzzers[@]}"; do
  run "$fuzzer" &
  pids+=($!)
done

failed=0
for i in "${!fuzzers[@]}"; do
  fuzzer=${fuzzers[$i]}
  log=$out/findings/$fuzzer.log
  result=passed
  wait "${pids[$i]}" || result=failed
  runs=$(grep -oP 'stat::number_of_executed_units:\s*\K\d+' "$log" || echo 0)
  edges=$(grep -oP '#\d+\s+DONE\s+cov: \K\d+' "$log" || echo '?')
  echo "fuzz: $fuzzer $result after ${seconds}s: $runs runs, $edges edges covered"
  if [ $result = failed ]; then
    failed=$((failed + 1))
    tail -n 40 "$log"
  fi
done

echo "fuzz: $((${#fuzzers[@]} - failed)) passed, $failed failed"
[ $failed -eq 0 ]
