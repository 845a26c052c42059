#!/usr/bin/env bash
# Installs the Debian packages Korvane needs to build, test and run, when missing.
set -euo pipefail
# Compilers and build tools; Qt 6 (Core, Gui, Widgets, Test) and a font for the widget tests;
# nlohmann-json for the text form; GoogleTest and GoogleMock; Google Benchmark; clang and its
# fuzzer runtime; Xvfb, in which CI starts the editor.
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
          libgl-dev fonts-dejavu-core nlohmann-json3-dev libgtest-dev libgmock-dev googletest
          libbenchmark-dev clang libclang-rt-14-dev xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
