#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program under a private Xvfb with Debian's openbox as the window
# manager, for the tests that need real window stacking, placement or keys.
#   [SCREEN=WIDTHxHEIGHT] with-window-manager.sh PROGRAM [ARGS...]
# SCREEN is the screen's size (default 1024x768). Exits 77 (skipped) where
# Xvfb, openbox or xprop is missing.
set -euo pipefail
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
screen="${SCREEN:-1024x768}"
work="$(mktemp -d)"
xvfb=""
openbox_pid=""
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A home of its own for everything started here: openbox keeps its log in
# ~/.cache, Qt's file dialog its history in ~/.config.
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Xvfb picks a free display itself and writes its number once it listens, so
# tests started side by side never race for one. Both may take a while on a
# machine busy with other tests: up to 30 s each.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 300); do
  managed && break
  kill -0 "$openbox_pid" 2>/dev/null || break
  sleep 0.1
done
managed || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }
export QT_QPA_PLATFORM=xcb WINDOW_MANAGER=openbox
# No session bus: libdbus would leak its failed connection under LeakSanitizer.
export DBUS_SESSION_BUS_ADDRESS=disabled:
"$@"
