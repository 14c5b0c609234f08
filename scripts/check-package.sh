#!/usr/bin/env bash
# Builds the Debian package from a configured build folder (default: build)
# and checks that it holds the program, the launcher, the desktop entry, the
# icons and the demonstration model, that it depends on the Qt 6 runtime, and
# that its launcher prepares the student's working folder.
#   scripts/check-package.sh [BUILD_FOLDER]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
OUT="$BUILD/package"

fail() {
  echo "check-package: $*" >&2
  exit 1
}

[ -f "$BUILD/CPackConfig.cmake" ] ||
  fail "$BUILD has no CPackConfig.cmake; configure it with cmake first"

rm -rf "$OUT"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" >"$BUILD/cpack.log" 2>&1 ||
  { cat "$BUILD/cpack.log" >&2; fail "cpack failed"; }
debs=("$OUT"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $OUT"
DEB="${debs[0]}"
echo "package: $DEB"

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
expect_entry -rw-r--r-- usr/share/applications/wireframe-lab.desktop
expect_entry -rw-r--r-- usr/share/icons/hicolor/scalable/apps/wireframe-lab.svg
for size in 16 22 24 32 48 64 128 256; do
  expect_entry -rw-r--r-- "usr/share/icons/hicolor/${size}x${size}/apps/wireframe-lab.png"
done
expect_entry -rw-r--r-- usr/share/wireframe-lab/demo1.txt

[ "$(dpkg-deb --field "$DEB" Package)" = wireframe-lab ] || fail "wrong package name"
depends="$(dpkg-deb --field "$DEB" Depends)"
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

mkdir "$TMP/root"
dpkg-deb -x "$DEB" "$TMP/root"
cmp "$ROOT/data/demo1.txt" "$TMP/root/usr/share/wireframe-lab/demo1.txt" ||
  fail "installed demo1.txt differs from data/demo1.txt"
for size in 16 256; do
  file -b "$TMP/root/usr/share/icons/hicolor/${size}x${size}/apps/wireframe-lab.png" |
    grep -q "PNG image data, $size x $size" || fail "the ${size}x${size} icon is not a $size x $size PNG"
done
desktop-file-validate "$TMP/root/usr/share/applications/wireframe-lab.desktop" ||
  fail "the desktop entry does not validate"
grep -qx 'Exec=wireframe-lab-launcher' "$TMP/root/usr/share/applications/wireframe-lab.desktop" ||
  fail "the desktop entry does not start the launcher"

# The launcher as packaged, with a stand-in for the program that records
# where it was started and with which arguments.
bin="$TMP/root/usr/bin"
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

echo "check-package: $(basename "$DEB") holds all its files; Depends: $depends"
