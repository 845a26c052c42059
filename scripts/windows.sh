#!/usr/bin/env bash
# Cross-builds everything for Windows with mingw-w64 (the library, korvane-cli, the editor
# and every test program) and tests it under wine: each test program once (wine is slow
# to start), the widget tests on Qt's offscreen platform; then korvane-cli on names
# outside ASCII, as a Windows user's folders have them, and the real editor on an X
# server with Qt's windows platform. scripts/package-windows.sh packs this build.
#
# Qt for mingw: KORVANE_QT_MINGW names a folder (holding bin/, lib/, plugins/) or the
# tarball qt6.4.2-mingw-x86_64.tar.xz, unpacked once into the build folder; without it,
# ../shared/qt-mingw/qt6.4.2-mingw-x86_64.tar.xz beside the checkout; without either,
# scripts/build-qt-mingw.sh builds one from Debian's source (long). KORVANE_GUI=OFF builds
# the library and korvane-cli only, without Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh windows

build=${KORVANE_WINDOWS_BUILD_DIR:-build-windows}
gui=${KORVANE_GUI:-ON}
jobs=${KORVANE_JOBS:-$(nproc)}
mkdir -p "$build"
build=$(cd "$build" && pwd)

qt=
if [ "$gui" = ON ]; then
  source=${KORVANE_QT_MINGW:-}
  if [ -z "$source" ] && [ -f ../shared/qt-mingw/qt6.4.2-mingw-x86_64.tar.xz ]; then
    source=../shared/qt-mingw/qt6.4.2-mingw-x86_64.tar.xz
  fi
  if [ -z "$source" ]; then
    qt=$build/qt-mingw/qt
    [ -f "$qt/bin/Qt6Core.dll" ] || bash scripts/build-qt-mingw.sh "$build/qt-mingw"
  elif [ -d "$source" ]; then
    qt=$(cd "$source" && pwd)
  else
    # Unpacked once; a stamp names the tarball, so another one is unpacked afresh.
    qt=$build/qt-mingw/qt
    stamp="$(readlink -f "$source") $(stat -c %s "$source")"
    if [ "$(cat "$build/qt-mingw/stamp" 2>/dev/null)" != "$stamp" ]; then
      echo "Unpacking $source"
      rm -rf "$build/qt-mingw" && mkdir -p "$build/qt-mingw"
      tar -C "$build/qt-mingw" -xJf "$source"
      echo "$stamp" >"$build/qt-mingw/stamp"
    fi
  fi
  [ -f "$qt/bin/Qt6Core.dll" ] || { echo "windows.sh: no Qt for mingw in $qt"; exit 1; }
fi

# -O1 without debug symbols builds in less than half the time, and the tests run as fast.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DKORVANE_GUI="$gui" \
      ${qt:+-DKORVANE_QT_MINGW="$qt"} \
      -DKORVANE_GTEST_SOURCE=/usr/src/googletest ${KORVANE_CMAKE_ARGS:-}
cmake --build "$build" --parallel "$jobs"

if [ -n "$qt" ]; then
  # The DLLs and plugins beside the programs, as a Windows user's copy has them.
  for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Test; do
    cp -u "$qt/bin/$dll.dll" "$build/"
  done
  for dir in platforms styles imageformats; do
    mkdir -p "$build/$dir" && cp -u "$qt/plugins/$dir/"*.dll "$build/$dir/"
  done
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp -u "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$build/"
  done
  # Qt's own translations (message box buttons, file dialog) for the editor's languages,
  # in translations\ beside the programs, where the editor looks first; .qm files are the
  # same on every platform, so Debian's serve.
  mkdir -p "$build/translations"
  for lang in de fr es; do
    cp -u "/usr/share/qt6/translations/qtbase_$lang.qm" "$build/translations/"
  done
fi
[ "${KORVANE_WINDOWS_TESTS:-ON}" = ON ] || exit 0

# A wine setup of its own, quiet, without the Mono and Gecko installers; UTF-8, so the
# names below reach the programs as they are.
export WINEPREFIX=${WINEPREFIX:-$build/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8
# The setup is made once before the tests start side by side: several wine processes
# making it at the same time trip over each other's server.
wineboot -i >/dev/null 2>&1
# Pictures drawn on the offscreen platform take their fonts from QT_QPA_FONTDIR (on Windows
# Qt looks beside its own libraries otherwise): Debian's DejaVu, as the Linux tests draw
# with, for the tests only. Wine passes no QT_ variable on from Linux: it goes into the
# setup's own environment.
fonts=/usr/share/fonts/truetype/dejavu
[ -f "$fonts/DejaVuSans.ttf" ] || { echo "windows.sh: no $fonts/DejaVuSans.ttf"; exit 1; }
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d "Z:${fonts//\//\\}" /f >/dev/null
wineserver -w
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"

cli=$build/korvane-cli.exe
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

if [ -n "$qt" ]; then
  # The render commands run korvane-cli-render.exe beside korvane-cli.exe, which loads no
  # Qt: names outside ASCII reach it, and its output and exit status come back.
  run render-map "任務/帝国の反撃.tie" "輸出/地図.png" | grep -F ", 384x283" >/dev/null
  [ -s "輸出/地図.png" ]
  if run render-map "任務/none.tie" "輸出/none.png" 2>/dev/null; then
    echo "render-map of a missing mission succeeded"; exit 1
  fi
  [ ! -e "輸出/none.png" ]

  # The real editor on an X server with Qt's windows platform opens a mission named on its
  # command line: its main window appears titled with the mission, and Recent Files in the registry names the file.
  # A second start hands its mission to that editor through the pipe and ends at once;
  # the editor shows it.
  run new "Editor Start.tie"
  run new "Second Start.tie"
  wine reg delete 'HKCU\Software\Korvane' /f >/dev/null 2>&1 || true
  # A wine server started without the X server would keep the editor's windows off it.
  wineserver -w
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    wine "$1" "$2" >/dev/null 2>&1 &
    # Killed below with the wine server: no word of it from this shell.
    disown
    for _ in $(seq 90); do
      xdotool search --name "^Editor Start\.tie - Korvane$" >/dev/null 2>&1 && break
      sleep 1
    done
    title=$(xdotool search --name "^Editor Start\.tie - Korvane$" getwindowname 2>/dev/null | head -1)
    # The window is there; give the file a moment to be read and remembered.
    sleep 3
    [ -n "$title" ] || { wineserver -k; echo "the editor showed no main window"; exit 1; }
    echo "The editor under wine: $title"
    start=$SECONDS
    timeout 30 wine "$1" "$3" >/dev/null 2>&1 ||
      { wineserver -k; echo "the second start did not end at once, or failed"; exit 1; }
    echo "The second start ended after $((SECONDS - start)) s"
    for _ in $(seq 30); do
      xdotool search --name "^Second Start\.tie - Korvane$" >/dev/null 2>&1 && break
      sleep 1
    done
    second=$(xdotool search --name "^Second Start\.tie - Korvane$" getwindowname 2>/dev/null | head -1)
    wineserver -k
    [ -n "$second" ] || { echo "the running editor did not show the mission of the second start"; exit 1; }
    echo "The running editor took it: $second"' _ "$build/korvane.exe" "Editor Start.tie" \
    "Second Start.tie"
  wine reg query 'HKCU\Software\Korvane' /s | tr -d '\r' | grep -F 'Editor Start.tie' >/dev/null ||
    { echo "the editor did not open the mission, or keeps its settings elsewhere:";
      wine reg query 'HKCU\Software\Korvane' /s; exit 1; }
  ! wine reg query 'HKCU\Software\Korvane\OrganizationDefaults' >/dev/null 2>&1 ||
    { echo "the editor keeps settings under Korvane\OrganizationDefaults"; exit 1; }
fi
wineserver -w 2>/dev/null || true
echo "Windows build: tests, korvane-cli and the editor passed under wine"
