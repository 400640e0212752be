#!/bin/sh
# Formats every C++ source of the project with the checked-in .clang-format
# (Debian 12: apt-get install clang-format). Run from anywhere in the tree.
set -e
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format -i
