#!/usr/bin/env bash
# Formats the tracked C++ sources with the project's .clang-format:
#   format.sh          rewrites them in place
#   format.sh --check  changes nothing; fails naming each file that differs (CI runs this)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh lint
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run -Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
