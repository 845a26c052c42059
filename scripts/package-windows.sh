#!/usr/bin/env bash
# Packs the Windows build of scripts/windows.sh (nothing is compiled again when it is
# current) into build-windows/package/:
#   korvane-VERSION-windows-x64.zip  a portable folder Korvane/: the two programs, the Qt
#                                    DLLs and plugins they load, the compiler's runtime,
#                                    the licences and a README for Windows users;
#   korvane-VERSION-setup.exe        the same folder as an NSIS installer (packaging/windows/
#                                    korvane.nsi): Start menu, file types, an uninstaller.
# The build folder through KORVANE_WINDOWS_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh windows
build=${KORVANE_WINDOWS_BUILD_DIR:-build-windows}
[ -f "$build/build.ninja" ] && [ -f "$build/Qt6Core.dll" ] ||
  { echo "no Windows build with Qt in $build: run scripts/windows.sh first"; exit 1; }
cmake --build "$build" --parallel "${KORVANE_JOBS:-$(nproc)}" --target korvane_app korvane_cli korvane_cli_render
build=$(cd "$build" && pwd)
version=$(sed -n 's/^project(Korvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package=$build/package
rm -rf "$package"
stage=$package/stage/Korvane
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

cp "$build/korvane.exe" "$build/korvane-cli.exe" "$build/korvane-cli-render.exe" "$build/Qt6Core.dll" "$build/Qt6Gui.dll" \
   "$build/Qt6Widgets.dll" "$build/libstdc++-6.dll" "$build/libgcc_s_seh-1.dll" \
   "$build/libwinpthread-1.dll" "$stage/"
# The editor draws with the windows platform and the Vista style; its pictures are BMP,
# which Qt reads without a plugin. korvane-cli's render commands draw with the offscreen one.
cp "$build/platforms/qwindows.dll" "$build/platforms/qoffscreen.dll" "$stage/platforms/"
cp "$build/styles/qwindowsvistastyle.dll" "$stage/styles/"
# The editor's own translations are inside korvane.exe; Qt's for its dialogs lie beside it.
cp "$build/translations/qtbase_de.qm" "$build/translations/qtbase_fr.qm" \
   "$build/translations/qtbase_es.qm" "$stage/translations/"
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# Text for Notepad: CR LF.
crlf() { sed 's/\r$//; s/$/\r/'; }
crlf <LICENSE >"$stage/LICENSE.txt"
{
  cat <<'T'
Korvane for Windows ships Qt 6.4.2 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, the
plugins in platforms\ and styles\, and Qt's translations in translations\), used as
shared libraries under the GNU Lesser General Public License version 3, whose text follows
(with the GNU General Public License version 3 it builds on). Qt is (c) The Qt Company Ltd
and other contributors.

Source: these DLLs were built unchanged from Debian's source package qt6-base
6.4.2+dfsg-10 (https://sources.debian.org/src/qt6-base/6.4.2+dfsg-10/, also
"apt-get source qt6-base" on Debian 12) with Debian's mingw-w64 compiler; the script that
builds them is scripts/build-qt-mingw.sh in Korvane's source. You may replace them with
your own build of the same Qt version. The translations (qtbase_*.qm) are those of
Debian's package qt6-translations-l10n 6.4.2-1, from the source package qt6-translations.

libstdc++-6.dll, libgcc_s_seh-1.dll and libwinpthread-1.dll are the GCC and mingw-w64
runtime libraries (GPL 3 with the GCC Runtime Library Exception; MIT/BSD for
winpthreads), from Debian's mingw-w64 packages.

======================================================================================
T
  cat /usr/share/common-licenses/LGPL-3
  printf '\n======================================================================================\n\n'
  cat /usr/share/common-licenses/GPL-3
} | crlf >"$stage/Qt-LICENSE.txt"
crlf <packaging/windows/README-Windows.txt | sed "s/@VERSION@/$version/" >"$stage/README.txt"

zip=$package/korvane-$version-windows-x64.zip
(cd "$package/stage" && zip -qrX "$zip" Korvane)

# The uninstaller deletes exactly the files put in place, deepest folders first.
filelist=$package/stage/files.nsh
(cd "$stage"
 find . -type f | sed 's|^\./||; s|/|\\|g' | sort | sed 's|^|  Delete "$INSTDIR\\|; s|$|"|'
 find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r |
   sed 's|^|  RMDir "$INSTDIR\\|; s|$|"|') >"$filelist"
setup=$package/korvane-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSOURCE="$stage" -DICON="$PWD/packaging/windows/korvane.ico" \
  -DFILELIST="$filelist" -DOUTFILE="$setup" packaging/windows/korvane.nsi
rm -rf "$package/stage"

# Nothing but what a user needs: no test program or DLL, no import library.
unzip -Z1 "$zip" | sort >"$package/contents"
expected=$(printf '%s\n' Korvane/ Korvane/korvane.exe Korvane/korvane-cli.exe Korvane/korvane-cli-render.exe Korvane/Qt6Core.dll \
  Korvane/Qt6Gui.dll Korvane/Qt6Widgets.dll Korvane/libstdc++-6.dll Korvane/libgcc_s_seh-1.dll \
  Korvane/libwinpthread-1.dll Korvane/platforms/ Korvane/platforms/qoffscreen.dll \
  Korvane/platforms/qwindows.dll Korvane/styles/ \
  Korvane/styles/qwindowsvistastyle.dll Korvane/translations/ Korvane/translations/qtbase_de.qm \
  Korvane/translations/qtbase_es.qm Korvane/translations/qtbase_fr.qm Korvane/LICENSE.txt Korvane/Qt-LICENSE.txt \
  Korvane/README.txt | sort)
diff <(echo "$expected") "$package/contents" || { echo "package-windows: the zip holds other files"; exit 1; }
rm "$package/contents"
ls -l "$zip" "$setup"
[ "${KORVANE_WINDOWS_TESTS:-ON}" = ON ] || exit 0

# Under wine, in a fresh setup of its own: the zip as a user unpacks it, then the installer.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
check=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$check"' EXIT
export WINEPREFIX=$check/wine
wineboot -i >/dev/null 2>&1
wineserver -w
fail() { echo "package-windows: $*"; exit 1; }
source=$PWD
cd "$check"
win() { wine "$@" | tr -d '\r'; }
query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
# Reads all it is given (grep -q would stop early, and the pipe fail with it).
has() { grep -F -e "$1" >/dev/null; }

# The portable folder runs as it is: korvane-cli says of a mission what the Linux build says.
unzip -q "$zip" -d portable
win portable/Korvane/korvane-cli.exe new test.tie
win portable/Korvane/korvane-cli.exe info test.tie >info-windows.txt
grep -qx "Flight Groups: 0" info-windows.txt || fail "korvane-cli info: $(cat info-windows.txt)"
linux=$source/${KORVANE_BUILD_DIR:-build}/korvane-cli
if [ -x "$linux" ]; then
  "$linux" info test.tie >info-linux.txt
  diff info-linux.txt info-windows.txt || fail "korvane-cli info differs from the Linux build's"
fi
# The render commands run the helper beside it, with the platform the zip ships.
win portable/Korvane/korvane-cli.exe render-map test.tie map.png | has ", 384x283" ||
  fail "korvane-cli render-map from the zip"
[ -s map.png ] || fail "korvane-cli render-map wrote no picture"

# Another program owns .lfd: the installer leaves it so and offers Korvane under Open with.
wine reg add 'HKLM\Software\Classes\.lfd' /ve /d OtherProgram.lfd /f >/dev/null
wine reg add 'HKCU\Software\Korvane' /v 'Default TIE Directory' /d 'C:\TIE' /f >/dev/null
win "$setup" /S
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Korvane"
[ -f "$installed/korvane.exe" ] && [ -f "$installed/uninstall.exe" ] || fail "nothing installed"
win "$installed/korvane-cli.exe" --help | has "info" || fail "the installed korvane-cli has no help"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvane.lnk" ] ||
  fail "no Start menu entry"
# Keys without case, as Windows has them: .TIE is .tie.
for ext in .tie .TIE; do
  query "HKCR\\$ext" /ve | has "Korvane.Mission" || fail "$ext is not Korvane's"
done
query 'HKCR\Korvane.Mission' /ve | has "TIE Fighter mission" || fail "no mission type"
query 'HKCR\Korvane.Battle' /ve | has "TIE Fighter battle" || fail "no battle type"
query 'HKCR\Korvane.Mission\shell\open\command' /ve | has 'korvane.exe" "%1"' ||
  fail "missions do not open with korvane.exe"
query 'HKCR\Korvane.Mission\DefaultIcon' /ve | has 'korvane.exe",0' || fail "no icon"
query 'HKCR\.LFD' /ve | has "OtherProgram.lfd" || fail "the installer took .lfd"
query 'HKCR\.lfd\OpenWithProgids' | has "Korvane.Battle" || fail "no Open with for .lfd"
query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvane' /v UninstallString |
  has uninstall.exe || fail "not under Add/Remove Programs"

# The installed editor opens a mission by its file type. A wine server started without the
# X server would keep its windows off it: let it end first.
wineserver -w
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine start /unix "$1" >/dev/null 2>&1
  for _ in $(seq 90); do
    xdotool search --name "^test\.tie - Korvane$" >/dev/null 2>&1 && break
    sleep 1
  done
  found=$(xdotool search --name "^test\.tie - Korvane$" 2>/dev/null | head -1)
  sleep 3
  wineserver -k
  [ -n "$found" ]' _ "$check/test.tie" || fail "opening test.tie showed no editor"
query 'HKCU\Software\Korvane' /v 'Recent Files' | has 'test.tie' ||
  fail "opening test.tie by its type did not open it in the editor"

win "$installed/uninstall.exe" /S
# The uninstaller runs from a copy of itself: wait for that one too.
wineserver -w
sleep 2
wineserver -w
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvane.lnk" ] ||
  fail "the Start menu entry is left"
for key in 'HKCR\.tie' 'HKCR\Korvane.Mission' 'HKCR\Korvane.Battle' 'HKCR\.lfd\OpenWithProgids' \
           'HKCR\Applications\korvane.exe' \
           'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvane'; do
  ! query "$key" >/dev/null || fail "left in the registry: $key"
done
query 'HKCR\.lfd' /ve | has "OtherProgram.lfd" || fail "the other program lost .lfd"
query 'HKCU\Software\Korvane' /v 'Default TIE Directory' | has 'C:\TIE' ||
  fail "the uninstaller took the user's settings"
query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvane' /v EstimatedSize >/dev/null &&
  fail "the silent uninstall left the size"

# As a user goes through it: Return on each page (welcome, licence, choices, folder) takes
# the defaults, and the finish page's "Start Korvane", ticked, starts the editor. There is
# no window manager: the keys go to the window given the focus.
wineserver -w
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wine "$1" >/dev/null 2>&1 &
  for _ in $(seq 60); do
    xdotool search --name "^Korvane .* Setup$" >/dev/null 2>&1 && break
    sleep 1
  done
  setup=$(xdotool search --name "^Korvane .* Setup$" 2>/dev/null | head -1)
  [ -n "$setup" ] || { echo "no installer window"; wineserver -k; exit 1; }
  for _ in 1 2 3 4; do
    sleep 2; xdotool windowfocus --sync "$setup" 2>/dev/null && xdotool key Return
  done
  for _ in $(seq 60); do
    [ -f "$3" ] && break
    sleep 1
  done
  # Another program still owns .lfd: the question about it comes up, and Return gives its
  # default answer, No.
  for _ in $(seq 30); do
    question=$(xdotool search --name "^Korvane .* Setup$" 2>/dev/null | grep -vx "$setup" | head -1)
    [ -n "$question" ] && break
    sleep 1
  done
  [ -n "$question" ] || { echo "no question about .lfd"; wineserver -k; exit 1; }
  xdotool windowfocus --sync "$question" 2>/dev/null && xdotool key Return
  sleep 8; xdotool windowfocus --sync "$setup" 2>/dev/null && xdotool key Return
  for _ in $(seq 60); do
    xdotool search --name "^Korvane$" >/dev/null 2>&1 && break
    sleep 1
  done
  started=$(xdotool search --name "^Korvane$" 2>/dev/null | head -1)
  sleep 2
  wineserver -k
  [ -n "$started" ] || { echo "the finish page did not start the editor"; exit 1; }' _ "$setup" "$installed" \
  "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvane.lnk" ||
  fail "the installer's pages"
size=$(query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvane' /v EstimatedSize |
  sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p')
[ -n "$size" ] && [ $((16#$size)) -gt 1000 ] || fail "Add/Remove Programs shows no size"
query 'HKCR\.lfd' /ve | has "OtherProgram.lfd" || fail "No, the default answer, took .lfd"
win "$installed/uninstall.exe" /S
wineserver -w
sleep 2
wineserver -w
[ ! -e "$installed" ] || fail "left behind after the second install: $(find "$installed")"
echo "Windows packages: the zip runs, the installer installs, registers and uninstalls cleanly"
