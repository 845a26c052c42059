#!/usr/bin/env bash
# Builds Qt 6.4.2 (qtbase: Core, Gui, Widgets, Test, OpenGL, the windows, offscreen and
# minimal platform plugins, the Vista style) for 64-bit Windows with Debian's mingw-w64,
# from Debian's own source package qt6-base, and
# installs it into WORK_DIR/qt; scripts/windows.sh runs it when no prebuilt Qt is at hand.
# The host tools (moc, rcc, uic) come from Debian's qt6-base-dev-tools, so versions match
# the Linux build. About 650-1100 compile steps: about 5 minutes on 9 cores, far longer on 2.
# usage: build-qt-mingw.sh WORK_DIR  (installs what it needs through setup.sh, as root or
# through sudo; changes no apt configuration)
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
work=${1:?usage: build-qt-mingw.sh WORK_DIR}; mkdir -p "$work"; work=$(cd "$work" && pwd); cd "$work"
echo "Building Qt 6.4.2 for mingw-w64 from Debian's source in $work: this takes long" \
     "(about 5 minutes on 9 cores, an hour or more on 2)"
bash "$scripts/setup.sh" qt-mingw
# Debian's source, through a private apt configuration: the system's lists stay as they
# are and no root is needed. The source lines come from the system's own lists, in either
# form a Debian 12 has (debian.sources in the cloud images, sources.list from the installer
# and debootstrap).
rm -rf apt && mkdir -p apt/lists/partial apt/parts apt/cache/archives/partial
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >apt/parts/src.sources
fi
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >apt/parts/src.list
fi
grep -qs . apt/parts/* ||
  { echo "build-qt-mingw.sh: no Debian lines in /etc/apt/sources.list or debian.sources" >&2; exit 1; }
opts=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$work/apt/parts"
      -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache")
apt-get "${opts[@]}" update >/dev/null
apt-get "${opts[@]}" source --download-only qt6-base=6.4.2+dfsg-10 >/dev/null
rm -rf qtbase-everywhere-src-6.4.2 && tar xf qt6-base_6.4.2+dfsg.orig.tar.xz
cat > mingw.cmake <<'T'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
T
# tabletevent off: Debian's source leaves out the wintab header the tablet code needs.
# opengl on: 6.4.2's windows platform plugin does not compile without it.
# network off: on Windows a second start reaches the running editor through a named pipe.
# Every third-party library bundled (none of them exists for mingw in Debian).
cmake -S qtbase-everywhere-src-6.4.2 -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$work/qt" \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_openssl=OFF -DFEATURE_gssapi=OFF -DFEATURE_libproxy=OFF \
  -DFEATURE_opengl=ON -DFEATURE_opengl_desktop=ON \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
cmake --build build --parallel "${KORVANE_JOBS:-$(nproc)}"
cmake --install build
echo "Qt for mingw-w64 is in $work/qt"
