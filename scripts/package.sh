#!/usr/bin/env bash
# Makes the Debian package from an existing build (nothing is compiled again when the
# build is current), checks what it holds, unpacks it into a scratch root and runs
# korvane-cli from there. The build folder through KORVANE_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run package
# What each step below runs, with the Debian package that brings it: a machine set up some
# other way is told what it lacks instead of getting CPack's failure without its cause.
missing=()
for need in file:file dpkg-shlibdeps:dpkg-dev dpkg-deb:dpkg desktop-file-validate:desktop-file-utils \
            appstreamcli:appstream update-mime-database:shared-mime-info; do
  command -v "${need%%:*}" >/dev/null || missing+=("${need%%:*} (Debian package ${need#*:})")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "package: missing programs: ${missing[*]}; scripts/setup.sh package installs them" >&2
  exit 1
fi
build=${KORVANE_BUILD_DIR:-build}
[ -f "$build/CPackConfig.cmake" ] || { echo "no build in $build: run scripts/test.sh first"; exit 1; }
cmake --build "$build" --parallel "$(nproc)" --target korvane_app korvane_cli korvane_cli_render korvane_man_page \
  korvane_icon_files korvane_changelog
rm -rf "$build/package"
log=$(mktemp)
(cd "$build" && cpack -G DEB >"$log" 2>&1) || { cat "$log" >&2; rm -f "$log"; echo "package: cpack failed" >&2; exit 1; }
rm -f "$log"
version=$(sed -n 's/^project(Korvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=$build/package/korvane_${version}_amd64.deb
[ -f "$deb" ] || { echo "no $deb"; ls "$build/package"; exit 1; }

fail() { echo "package: $*"; exit 1; }
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in usr/bin/korvane usr/bin/korvane-cli usr/libexec/korvane/korvane-cli-render usr/share/applications/org.korvane.Korvane.desktop \
         usr/share/metainfo/org.korvane.Korvane.metainfo.xml usr/share/mime/packages/korvane.xml \
         usr/share/icons/hicolor/scalable/apps/korvane.svg usr/share/icons/hicolor/48x48/apps/korvane.png \
         usr/share/icons/hicolor/256x256/apps/korvane.png usr/share/man/man1/korvane-cli.1.gz \
         usr/share/man/man1/korvane.1.gz usr/share/doc/korvane/copyright \
         usr/share/doc/korvane/changelog.gz; do
  grep -qx "./$f" <<<"$contents" || fail "$f is missing"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks Qt: $depends"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/org.korvane.Korvane.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.korvane.Korvane.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.korvane.Korvane.metainfo.xml"
# Both kinds by extension whatever its case: no ":cs" (case-sensitive) flag on the globs.
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
for glob in 'application/x-tie-fighter-mission:\*\.tie$' 'application/x-tie-fighter-battle:\*\.lfd$'; do
  grep -q ":$glob" "$root/usr/share/mime/globs2" || fail "no case-blind glob $glob"
done
for program in bin/korvane bin/korvane-cli libexec/korvane/korvane-cli-render; do
  file -b "$root/usr/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
for page in korvane korvane-cli; do
  gzip -dc "$root/usr/share/man/man1/$page.1.gz" | grep -q '^\.TH ' ||
    fail "$page.1.gz is no manual page"
done
"$root/usr/bin/korvane-cli" --help | grep -q '^Usage: korvane-cli' || fail "korvane-cli --help"
# The render commands run korvane-cli-render, found from where korvane-cli lies.
"$root/usr/bin/korvane-cli" new "$root/m.tie"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/korvane-cli" render-map "$root/m.tie" "$root/m.png" >/dev/null ||
  fail "korvane-cli render-map"
[ -s "$root/m.png" ] || fail "render-map wrote no picture"
! ldd "$root/usr/bin/korvane-cli" | grep -q libQt || fail "korvane-cli links Qt"
# Debian's own checks, when lintian is installed (it is not set up here: some 130 packages).
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" || fail "lintian"
fi
echo "package: $deb is whole"
