#!/usr/bin/env bash
# Builds Qt 6.4.2 (qtbase: Core, Gui, Widgets, Test, OpenGL, the windows, offscreen and
# minimal platform plugins, the Vista style) for 64-bit Windows with Debian's mingw-w64,
# from Debian's own source package qt6-base, and
# installs it into WORK_DIR/qt; scripts/windows.sh runs it when no prebuilt Qt is at hand.
# The host tools (moc, rcc, uic) come from Debian's qt6-base-dev-tools, so versions match
# the Linux build. About 650-1100 compile steps: 10-15 minutes on 15 cores, far longer on 2.
# usage: build-qt-mingw.sh WORK_DIR  (needs root for apt-get; changes no apt configuration)
set -euo pipefail
work=${1:?usage: build-qt-mingw.sh WORK_DIR}; mkdir -p "$work"; work=$(cd "$work" && pwd); cd "$work"
echo "Building Qt 6.4.2 for mingw-w64 from Debian's source in $work: this takes long" \
     "(10-15 minutes on 15 cores, an hour or more on 2)"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q --no-install-recommends g++-mingw-w64-x86-64-posix cmake ninja-build \
  qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils >/dev/null
# Debian's source, through a private apt configuration (the system's lists stay as they are).
mkdir -p apt/lists/partial
sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > apt/src.sources
opts=(-o Dir::Etc::sourcelist="$work/apt/src.sources" -o Dir::Etc::sourceparts=/dev/null
      -o Dir::State::Lists="$work/apt/lists")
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
# network on for its local sockets (the running editor takes the files a second start names).
# Every third-party library bundled (none of them exists for mingw in Debian).
cmake -S qtbase-everywhere-src-6.4.2 -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/mingw.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$work/qt" \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=ON -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_openssl=OFF -DFEATURE_gssapi=OFF -DFEATURE_libproxy=OFF \
  -DFEATURE_opengl=ON -DFEATURE_opengl_desktop=ON \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
cmake --build build --parallel "${KORVANE_JOBS:-$(nproc)}"
cmake --install build
echo "Qt for mingw-w64 is in $work/qt"
