#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program under a file size limit (ulimit -f) smaller than the model it
# saves, with real keys: the save fails as on a full disk and says so, the
# model stays as it was, and the window lives on with its text instead of
# being ended by SIGXFSZ. Run under an X server with a window manager, as
# with-window-manager.sh gives one.
#   save-under-size-limit.sh PROGRAM
set -euo pipefail
command -v xdotool >/dev/null || { echo "skipped: xdotool is not installed"; exit 77; }
# A signal ignored when a shell starts cannot be given back its default
# action, and the program would then pass without ignoring it itself.
if (( 0x$(sed -n 's/^SigIgn:\t//p' /proc/$$/status) & (1 << 24) )); then
  echo "skipped: SIGXFSZ is ignored in this shell already"
  exit 77
fi
program="$(readlink -f "$1")"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "save-under-size-limit: $*"
  cat "$work/log" 2>/dev/null || true
  exit 1
}

# Fifty lines of about 200 bytes: 10 kB, the limit 4 kB.
model="$work/model.txt"
for i in $(seq 0 49); do printf '%2d 40 10  0  0 10  0%180s\r\n' "$i" ''; done >"$model"
cp "$model" "$work/before.txt"
mkdir -m 700 "$work/runtime"
(
  cd "$work"
  ulimit -f 4
  HOME="$work" XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" exec "$program"
) >"$work/log" 2>&1 &
pid=$!

# The ids of the program's windows, the main window and its message boxes
# alike, which all carry the program's title; xwininfo prints the Cyrillic
# only in a UTF-8 locale, whatever the test was started in.
windows() { LC_ALL=C.UTF-8 xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Лаб\.раб\.№1.*/\1/p'; }
# Up to 30 s: a loaded machine starts the program slowly.
wait_for() {
  for _ in $(seq 300); do
    eval "$1" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
alive() { kill -0 "$pid" 2>/dev/null; }

wait_for '[ "$(windows | wc -l)" -eq 1 ]' || fail "the window did not appear"
main="$(windows)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"

# Open the model through the open dialog, typed into its name field.
xdotool key ctrl+o
wait_for '[ "$(xdotool getactivewindow)" != "$((main))" ]' || fail "the open dialog did not come up"
xdotool key ctrl+a
xdotool type --delay 5 "$model"
xdotool key Return
wait_for '[ "$(xdotool getactivewindow)" = "$((main))" ]' || fail "the open dialog did not close"

# On a loaded machine the window may be the active one before it has the
# keyboard again, and the key is lost: given focus first, and pressed again
# while no message came. A second save fails as the first did.
saved=""
for _ in $(seq 6); do
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  xdotool key ctrl+s
  for _ in $(seq 50); do
    [ "$(windows | wc -l)" -eq 2 ] && { saved=1; break; }
    alive || fail "the program ended while saving ($(wait "$pid" || echo "status $?"))"
    sleep 0.1
  done
  [ -n "$saved" ] && break
done
[ -n "$saved" ] || fail "no message came up"
cmp -s "$model" "$work/before.txt" || fail "the failed save changed the model"
[ -z "$(find "$work" -maxdepth 1 -name '*model.txt?*')" ] || fail "the failed save left a file behind"

# The message goes, the window stays, and Alt+X ends it as always.
xdotool key Return
wait_for '[ "$(windows | wc -l)" -eq 1 ]' || fail "the message did not close"
alive || fail "the program ended after the message"
xdotool key alt+x
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
