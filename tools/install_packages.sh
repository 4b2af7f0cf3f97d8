#!/usr/bin/env bash
# Installs what apt-packages.txt lists, and the packages named as arguments, that the machine lacks.
# Where it can't, it names them.
set -euo pipefail
cd "$(dirname "$0")/.."

listed=$(grep -vE '^\s*(#|$)' apt-packages.txt)
mapfile -t wanted <<<"$listed"
wanted+=("$@")

if ! command -v dpkg-query >/dev/null; then
  [ -f build/build.ninja ] ||
    echo "Not a Debian system. The build needs your system's forms of: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

give_up() {
  echo "$1 Missing packages: ${missing[*]}" >&2
  exit 1
}

grep -qx 'ID=debian' /etc/os-release || give_up "Packages are installed for you only on Debian."
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || give_up "Installing needs root or sudo."
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq || give_up "The package lists could not be updated."
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" || give_up "Installing failed."
