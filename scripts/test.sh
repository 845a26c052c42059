#!/usr/bin/env bash
# Sets up, builds and runs every test. Extra CMake options may be passed through
# KORVANE_CMAKE_ARGS; the build folder through KORVANE_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run test
build=${KORVANE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${KORVANE_BUILD_TYPE:-RelWithDebInfo} \
      -DKORVANE_TESTS=ON -DKORVANE_BENCH=ON ${KORVANE_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
