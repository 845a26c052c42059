#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for the given seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/setup.sh fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON -DKORVANE_GUI=OFF -DKORVANE_TESTS=OFF
# Only the harnesses: the rest of the project is built and tested elsewhere.
harnesses=()
for src in fuzz/fuzz_*.cpp; do
  harnesses+=("$(basename "$src" .cpp)")
done
cmake --build build-fuzz --parallel "$(nproc)" --target "${harnesses[@]}"
for name in "${harnesses[@]}"; do
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  echo "-- $name for ${seconds}s"
  if ! "build-fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 "$corpus" 2>&1 | tail -n 15; then
    echo "$name found a crash"
    exit 1
  fi
done
