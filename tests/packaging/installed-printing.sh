#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# An install at a prefix other than the one the build was configured with
# keeps printing: `cmake --install BUILD --prefix P` (with DESTDIR, so that
# nothing lands outside the temporary folder even where an install rule
# ignores the prefix) puts every file under P, and the installed program,
# started from P/bin, prints to a PDF file through its output plugin: Ctrl+P
# brings up the print dialog the plugin holds, and Return prints to the file
# it proposes. Run under an X server with a window manager, as
# with-window-manager.sh gives one.
#   installed-printing.sh BUILD_FOLDER
set -euo pipefail
for tool in xdotool pdftotext; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
build="$(cd "$1" && pwd)"
tmp="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "installed-printing: $*"
  [ -f "$tmp/log" ] && cat "$tmp/log"
  exit 1
}

destdir="$tmp/dest"
prefix="$tmp/prefix"
DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "cmake --install failed"; }
outside="$(find "$destdir" ! -type d ! -path "$destdir$prefix/*")"
[ -z "$outside" ] || fail "installed outside the prefix $prefix:"$'\n'"$outside"
program="$destdir$prefix/bin/wireframe-lab"
[ -x "$program" ] || fail "no $program"

# The installed program in a working folder of its own, with a home of its own.
work="$tmp/work"
mkdir -p "$work" "$tmp/home"
mkdir -m 700 "$tmp/runtime"
(cd "$work" && HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime" exec "$program") >"$tmp/log" 2>&1 &
pid=$!

# The program's windows, the main window and its dialogs alike.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
# Up to 30 s, for a machine busy with other tests and the sanitizers' build.
wait_for() {
  for _ in $(seq 300); do
    eval "$1" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
wait_for '[ "$(windows | wc -l)" -eq 1 ]' || fail "the window did not appear"
main="$(windows)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"

# The dialog is the plugin's: without it a message says the plugin is missing.
xdotool key ctrl+p
wait_for '[ "$(windows | wc -l)" -eq 2 ]' || fail "no print dialog came up"
dialog="$(windows | grep -vx "$main")"
dialog_title="$(xdotool getwindowname "$dialog" 2>/dev/null || true)"
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool key Return
pdf="$work/noname.pdf"
wait_for '[ -s "$pdf" ] && [ "$(windows | wc -l)" -eq 1 ]' ||
  fail "no $pdf was printed from the window \"$dialog_title\" that Ctrl+P brought up"

# The printed page: its caption names the model's file.
pdftotext "$pdf" "$tmp/page.txt" || fail "$pdf is not a PDF"
grep -q 'noname\.txt' "$tmp/page.txt" || fail "the printed page has no caption:"$'\n'"$(cat "$tmp/page.txt")"
xdotool key alt+x
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
