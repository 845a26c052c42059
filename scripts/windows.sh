#!/usr/bin/env bash
# Cross-builds libkorvane, korvane-cli and their tests for Windows with mingw-w64 and runs
# them under wine: each test program once (wine is slow to start), then korvane-cli on
# names outside ASCII, as a Windows user's folders have them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh windows

build=${KORVANE_WINDOWS_BUILD_DIR:-build-windows}
# -O1 without debug symbols builds in less than half the time, and the tests run as fast.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DKORVANE_GUI=OFF \
      -DKORVANE_GTEST_SOURCE=/usr/src/googletest ${KORVANE_CMAKE_ARGS:-}
cmake --build "$build" --parallel "${KORVANE_JOBS:-$(nproc)}"

# A wine setup of its own, quiet, without the Mono and Gecko installers; UTF-8, so the
# names below reach the programs as they are.
export WINEPREFIX=${WINEPREFIX:-$PWD/$build/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
# The setup is made once before the tests start side by side: several wine processes
# making it at the same time trip over each other's server.
wineboot -i >/dev/null 2>&1
wineserver -w
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

cli=$PWD/$build/korvane-cli.exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Text written on Windows ends its lines in CR LF.
run() { wine "$cli" "$@" | tr -d '\r'; }

# A mission under a Latin-1 name saved again under a CJK one comes back byte for byte.
mkdir "José" "任務"
run new "José/Attaque d'Été.tie"
run roundtrip "José/Attaque d'Été.tie" "任務/帝国の反撃.tie"
cmp "José/Attaque d'Été.tie" "任務/帝国の反撃.tie"
run info "任務/帝国の反撃.tie" | grep -x "Flight Groups: 0" >/dev/null

# The Battle Manager on the game's upper-case folders, the pack in a folder outside ASCII.
mkdir -p "TIE/RESOURCE" "TIE/MISSION" "Téléchargements" "輸出"
run new-battle "Téléchargements/TOUR.LFD"
run import "Téléchargements/TOUR.LFD" 3 "TIE/RESOURCE" "TIE/MISSION" --yes >/dev/null
[ -f "TIE/RESOURCE/battle3.lfd" ]
run slots "TIE/RESOURCE" | grep "^Battle3 - " >/dev/null
run export 3 "TIE/RESOURCE" "TIE/MISSION" "輸出/T3.LFD" --yes >/dev/null
run battle "輸出/T3.LFD" >/dev/null
run delete 3 "TIE/RESOURCE" "TIE/MISSION" --yes >/dev/null
[ ! -e "TIE/RESOURCE/battle3.lfd" ]
wineserver -w 2>/dev/null || true
echo "Windows build: tests and korvane-cli passed under wine"
