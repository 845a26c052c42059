#!/usr/bin/env bash
# Sets up, builds and starts the editor. Arguments are passed to the editor (files to open).
# Only what building and running needs is installed; the test command adds its own.
set -euo pipefail
# Files are named from where the command was given, not from the project's folder.
files=()
for arg in "$@"; do
  case $arg in
    -*) files+=("$arg") ;;
    *) files+=("$(realpath -m -- "$arg")") ;;
  esac
done
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
# A first build leaves the tests out (their packages come with the test command); a
# build the test command has made keeps them.
options=()
[ -f build/CMakeCache.txt ] || options=(-DKORVANE_TESTS=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build build --parallel "$(nproc)" --target korvane_app korvane_cli
exec ./build/korvane "${files[@]}"
