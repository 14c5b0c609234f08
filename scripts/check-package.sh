#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with dpkg-buildpackage from a copy of the source
# tree and checks it: lintian reports no error and no warning; the package
# holds the program, the launcher, the desktop entry, the AppStream metadata
# and its screenshot, the manual pages, the icons, the demonstration
# model and the page in a browser; it depends on the Qt 6 libraries; the
# programs are built with Debian's hardening flags; the desktop entry and
# the metadata validate; and its launcher prepares the student's working
# folder.
#   scripts/check-package.sh [BUILD_FOLDER]
# The package lands in BUILD_FOLDER/package (default: build/package). The
# copy of the tree is kept there too, with the package's build folder, so
# that the next run rebuilds only what changed. JOBS=N limits the build.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

APP_ID=org.wireframe_lab.WireframeLab

mkdir -p "${1:-$ROOT/build}"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
OUT="$BUILD/package"
TREE="$OUT/wireframe-lab"

fail() {
  echo "check-package: $*" >&2
  exit 1
}

install_missing_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# The tree as git sees it, uncommitted changes and new files included, and
# nothing that git ignores; the work tree itself stays clean. The package's
# build folder obj-* survives from the last run, and the copied files keep
# their times, so make rebuilds only what changed.
mkdir -p "$TREE"
find "$TREE" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
rm -f "$OUT"/*.deb "$OUT"/*.changes "$OUT"/*.buildinfo
(
  cd "$ROOT"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -
) | tar -C "$TREE" -xf -

echo "building the package in $TREE (log: $OUT/build.log)"
(cd "$TREE" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$JOBS" dpkg-buildpackage -us -uc -b --no-pre-clean) \
  >"$OUT/build.log" 2>&1 || { tail -n 80 "$OUT/build.log" >&2; fail "dpkg-buildpackage failed"; }

debs=("$OUT"/wireframe-lab_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one wireframe-lab_*.deb in $OUT"
DEB="${debs[0]}"
changes=("$OUT"/*.changes)
echo "package: $DEB"

# As root lintian says so before its tags; that line is not one of them.
status=0
lintian_output="$(lintian --fail-on error,warning "${changes[0]}" 2>&1)" || status=$?
lintian_output="$(grep -vxF 'running with root privileges is not recommended!' <<<"$lintian_output" || true)"
echo "lintian: ${lintian_output:-no tags}"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

dpkg-deb --contents "$DEB" | awk '{ print $1, $6 }' >"$TMP/contents"
expect_entry() {
  local mode="$1" path="$2"
  grep -qxF -- "$mode ./$path" "$TMP/contents" ||
    fail "package lacks $path (mode $mode); it holds:"$'\n'"$(cat "$TMP/contents")"
}
expect_entry -rwxr-xr-x usr/bin/wireframe-lab
expect_entry -rwxr-xr-x usr/bin/wireframe-lab-launcher
expect_entry -rwxr-xr-x usr/bin/wireframe-render
expect_entry -rw-r--r-- "usr/share/applications/$APP_ID.desktop"
expect_entry -rw-r--r-- "usr/share/metainfo/$APP_ID.metainfo.xml"
expect_entry -rw-r--r-- usr/share/wireframe-lab/screenshots/main-window.png
expect_entry -rw-r--r-- usr/share/man/man1/wireframe-lab.1.gz
expect_entry -rw-r--r-- usr/share/man/man1/wireframe-render.1.gz
grep -qE '^(-rw-r--r--|lrwxrwxrwx) \./usr/share/man/man1/wireframe-lab-launcher\.1\.gz' "$TMP/contents" ||
  fail "package lacks the launcher's manual page"
expect_entry -rw-r--r-- usr/share/icons/hicolor/scalable/apps/wireframe-lab.svg
for size in 16 22 24 32 48 64 128 256; do
  expect_entry -rw-r--r-- "usr/share/icons/hicolor/${size}x${size}/apps/wireframe-lab.png"
done
expect_entry -rw-r--r-- usr/share/wireframe-lab/demo1.txt
expect_entry -rw-r--r-- usr/share/wireframe-lab/web/wireframe-lab.html
# Printing and SVG for the window, loaded when first asked for.
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
plugin="usr/lib/$multiarch/wireframe-lab/libwireframe-lab-output.so"
expect_entry -rw-r--r-- "$plugin"
expect_entry -rw-r--r-- usr/share/doc/wireframe-lab/copyright

[ "$(dpkg-deb --field "$DEB" Package)" = wireframe-lab ] || fail "wrong package name"
# expect_relation FIELD PACKAGE...: the field names each package.
expect_relation() {
  local field="$1" value names
  shift
  value="$(dpkg-deb --field "$DEB" "$field")"
  names="$(tr ',' '\n' <<<"$value" | awk '{ print $1 }')"
  for package in "$@"; do
    grep -qxF -- "$package" <<<"$names" || fail "$field lacks $package: $value"
  done
}
expect_relation Depends libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libc6 libstdc++6
expect_relation Recommends fonts-liberation2 qt6-translations-l10n

mkdir "$TMP/root"
dpkg-deb -x "$DEB" "$TMP/root"
share="$TMP/root/usr/share"
bin="$TMP/root/usr/bin"

version="$(dpkg-deb --field "$DEB" Version)"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/wireframe-lab" --version)" = "wireframe-lab $version" ] ||
  fail "wireframe-lab --version does not say $version"

# Debian's hardening flags: position-independent, read-only relocations
# bound at start, fortified functions where the compiler could use them.
for program in usr/bin/wireframe-lab usr/bin/wireframe-render "$plugin"; do
  readelf -d "$TMP/root/$program" >"$TMP/dynamic"
  readelf -lW "$TMP/root/$program" >"$TMP/segments"
  case "$program" in
    *.so) ;;
    *) grep -q 'FLAGS_1.*PIE' "$TMP/dynamic" || fail "$program is not built as PIE" ;;
  esac
  grep -qE 'BIND_NOW|FLAGS.*NOW' "$TMP/dynamic" || fail "$program is not linked with -z now"
  grep -q GNU_RELRO "$TMP/segments" || fail "$program is not linked with -z relro"
done
"$ROOT/tests/app/startup-libraries.sh" "$bin/wireframe-lab" ||
  fail "the packaged program links Qt's printing or SVG library, or loads printing at start"
# The folder the program looks in for its plugin, from its own folder: a
# QStringLiteral, so UTF-16 in the machine's byte order.
plugin_folder="$({ strings -a -e l "$bin/wireframe-lab"; strings -a -e b "$bin/wireframe-lab"; } |
  grep -xE '(\.\./)+[^ ]*/wireframe-lab' | head -n 1)"
[ -f "$bin/$plugin_folder/libwireframe-lab-output.so" ] ||
  fail "the packaged program looks for its plugin in ${plugin_folder:-no folder} beside usr/bin, where it is not"
# The native programs' build folder (its web-core/ folder holds the page's
# WebAssembly, with a compile_commands.json of its own).
commands=("$TREE/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)/compile_commands.json")
[ -f "${commands[0]}" ] || fail "the package build left no compile_commands.json"
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
  unhardened="$(grep '"command"' "${commands[0]}" | grep -cvF -- " $flag " || true)"
  [ "$unhardened" -eq 0 ] || fail "$unhardened files of the package were compiled without $flag"
done

cmp "$ROOT/data/demo1.txt" "$share/wireframe-lab/demo1.txt" ||
  fail "installed demo1.txt differs from data/demo1.txt"
for size in 16 256; do
  file -b "$share/icons/hicolor/${size}x${size}/apps/wireframe-lab.png" |
    grep -q "PNG image data, $size x $size" || fail "the ${size}x${size} icon is not a $size x $size PNG"
done
# The page as built, one file with its core inside, which allows no outside
# source.
page="$share/wireframe-lab/web/wireframe-lab.html"
grep -qF "Content-Security-Policy\" content=\"default-src 'none'" "$page" && grep -qF 'WireframeCore' "$page" ||
  fail "the installed page is not the built wireframe-lab.html with its core"
file -b "$share/wireframe-lab/screenshots/main-window.png" | grep -q "PNG image data" ||
  fail "the screenshot is not a PNG"

desktop="$share/applications/$APP_ID.desktop"
validation="$(desktop-file-validate "$desktop" 2>&1)" || true
[ -z "$validation" ] || fail "desktop-file-validate says:"$'\n'"$validation"
grep -qx 'Exec=wireframe-lab-launcher' "$desktop" || fail "the desktop entry does not start the launcher"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "the desktop entry is not under Education, Math"

metainfo="$share/metainfo/$APP_ID.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata does not validate"
grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $APP_ID.desktop"
grep -qE '<image>[^<]*/main-window\.png</image>' "$metainfo" ||
  fail "the metadata does not show the packaged screenshot main-window.png"

# The launcher as packaged, with a stand-in for the program that records
# where it was started and with which arguments.
printf '#!/bin/sh\npwd >"$HOME/started"\nprintf "%%s\\n" "$@" >>"$HOME/started"\n' >"$bin/wireframe-lab"
mkdir "$TMP/home"
HOME="$TMP/home" "$bin/wireframe-lab-launcher" one "two words" ||
  fail "the launcher failed"
work="$TMP/home/wireframe-lab"
printf '%s\none\ntwo words\n' "$work" | cmp -s - "$TMP/home/started" ||
  fail "the launcher did not start the program in $work with its arguments"
cmp "$ROOT/data/demo1.txt" "$work/demo1.txt" || fail "the launcher did not copy demo1.txt"
printf 'student edit\r\n' >"$work/demo1.txt"
HOME="$TMP/home" "$bin/wireframe-lab-launcher" || fail "the launcher failed on its second start"
[ "$(cat "$work/demo1.txt")" = $'student edit\r' ] ||
  fail "the launcher overwrote the student's demo1.txt"

echo "check-package: $(basename "$DEB") holds all its files; Depends: $(dpkg-deb --field "$DEB" Depends)"
