#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for the given seconds.
# Each starts from seed files the library builds (fuzz/seeds) and from its corpus, which
# is kept between runs in KORVANE_FUZZ_CORPUS (default /var/cache/korvane-fuzz) when that
# folder can be made and written, else inside the build folder.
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
cmake --build build-fuzz --parallel "$(nproc)" --target "${harnesses[@]}" fuzz_seeds

seeds=build-fuzz/seeds
rm -rf "$seeds"
build-fuzz/fuzz_seeds "$seeds"

corpora=${KORVANE_FUZZ_CORPUS:-/var/cache/korvane-fuzz}
if ! { mkdir -p "$corpora" && [ -w "$corpora" ]; } 2>/dev/null; then
  corpora=build-fuzz/corpus
fi
echo "-- corpora in $corpora"
for name in "${harnesses[@]}"; do
  corpus=$corpora/$name
  mkdir -p "$corpus" "$seeds/$name"
  echo "-- $name for ${seconds}s"
  # New inputs go to the first folder; the seeds are only read.
  # The end of the log normally; on a crash enough of it to hold the stack and the input.
  log=build-fuzz/$name.log
  if "build-fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix=build-fuzz/ -print_final_stats=1 "$corpus" "$seeds/$name" >"$log" 2>&1; then
    tail -n 15 "$log"
  else
    grep -v '^#[0-9]' "$log" | tail -n 80
    echo "$name found a crash"
    exit 1
  fi
done
