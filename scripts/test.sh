#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the server tests run
# against a real Firebird server started, and stopped, by with-firebird-server.sh),
# then makes the Debian package from the same build and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The benchmarks are compiled too (not run), so a change that breaks one is caught here.
cmake --build build -j"$(nproc)" --target velmora-bench
if [ -x scripts/with-firebird-server.sh ]; then
  scripts/with-firebird-server.sh ctest --test-dir build --output-on-failure -j"$(nproc)"
else
  ctest --test-dir build --output-on-failure -j"$(nproc)"
fi
scripts/check-package.sh
