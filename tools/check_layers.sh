#!/usr/bin/env bash
# Fails if a folder of src/ includes one that src/CMakeLists.txt lists after it.
set -euo pipefail
cd "$(dirname "$0")/../src"

mapfile -t layers < <(sed -nE 's/^ostrel_library\((\w+) .*/\1/p' CMakeLists.txt)
status=0
for i in "${!layers[@]}"; do
  for higher in "${layers[@]:i+1}"; do
    if grep -rn "#include \"$higher/" "${layers[i]}"; then
      echo "${layers[i]} must not include $higher" >&2
      status=1
    fi
  done
done
exit $status
