#!/usr/bin/env bash
# Makes the Debian package from the programs built in ./build (building what
# is missing of them first, nothing else) and prints the package's path.
#
#   scripts/package.sh            then, as root:  apt-get install ./build/package/velmora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j"$(nproc)" --target velmora-package-files >/dev/null
rm -f build/package/velmora_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=(build/package/velmora_*.deb)
if [ ! -f "${deb[0]}" ]; then
  echo "$0: CPack did not make the package" >&2
  exit 1
fi
readlink -f "${deb[0]}"
