#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/, or over the build's units whose paths match the arguments.
# It takes Debian's clang-tidy-19, which it installs: the default, 14, can't read the standard
# library's ranges.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh clang-tidy-19

# A configuration of its own, because clang can't use g++'s precompiled headers.
cmake --preset optimised -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
[ $# -gt 0 ] || set -- '/(src|tools)/'
run-clang-tidy-19 -quiet -p build-tidy -extra-arg=-Wno-everything "$@"
