#!/usr/bin/env bash
# Installs the Debian packages (Debian 12, bookworm) that a task needs, when missing:
#   setup.sh [run] [test] [fuzz] [package] [windows] [qt-mingw] [lint]  (run when none named)
# run: compilers, CMake, Qt 6 Widgets with its X11/Wayland plugins, a font and nlohmann-json
#      (the text form): building and running the editor. test: GoogleTest, Google Benchmark,
#      Xvfb (the test command also starts the editor in CI), an English word list. fuzz: clang and its fuzzer
#      runtime. package: what makes and checks the .deb. windows: the mingw-w64 build (with
#      Debian's moc, rcc, uic, lupdate and lrelease for the Qt for mingw, and Qt's own
#      translations it ships), wine, Xvfb and xdotool, which run the
#      tests and the editor as Windows would, the fonts the tests draw with, NSIS and zip for
#      the packages. qt-mingw: what scripts/build-qt-mingw.sh builds Qt for mingw with.
#      lint: clang-format. Recommended packages are never pulled in.
set -euo pipefail
declare -A group=(
  # libxkbcommon-dev: Qt's CMake files look for it ("Could NOT find XKB" otherwise).
  # qt6-l10n-tools: lupdate and lrelease build the translations; qt6-translations-l10n: Qt's
  # own dialogs and buttons in the editor's languages.
  [run]="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxkbcommon-dev fonts-dejavu-core nlohmann-json3-dev qt6-l10n-tools qt6-translations-l10n"
  # wamerican: the word list the wording test spells every hint and tooltip with.
  # graphviz: the Logic Map layout benchmark measures dot beside it.
  [test]="libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth wamerican graphviz"
  [fuzz]="build-essential cmake ninja-build clang libclang-rt-14-dev nlohmann-json3-dev"
  # file: CPack's scan of the programs for the package's library dependencies needs it.
  [package]="dpkg-dev file desktop-file-utils appstream shared-mime-info"
  [lint]="clang-format git"
  [qt-mingw]="g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils"
  [windows]="cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 nlohmann-json3-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n xz-utils fonts-dejavu-core fonts-wine fontconfig xvfb xauth xdotool nsis zip unzip"
)
[ $# -gt 0 ] || set -- run
missing=()
for name in "$@"; do
  [ -n "${group[$name]:-}" ] || { echo "setup.sh: unknown group '$name'" >&2; exit 2; }
  for p in ${group[$name]}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  done
done
[ ${#missing[@]} -gt 0 ] || exit 0
install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
as_root_please() {
  echo "Korvane needs these packages: ${missing[*]}. As root, run:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
}
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
  # A user sudo refuses (not in sudoers) is given the command for root as well.
  sudo -v || as_root_please
else
  as_root_please
fi
echo "Installing: ${missing[*]}"
# Through env: sudo does not pass the caller's environment on.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
