#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window shows the program's icon to the window manager: X11 gets it at
# 16, 32, 64 and 128 pixels, drawn. Run under an X server, as
# with-window-manager.sh gives one.
#   window-icon.sh PROGRAM
set -euo pipefail
program="$(readlink -f "$1")"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
(cd "$work" && HOME="$work" XDG_RUNTIME_DIR="$work/runtime" exec "$program") >"$work/log" 2>&1 &
pid=$!

# Its window, once the icon is there, by its title: xwininfo prints the
# Cyrillic only in a UTF-8 locale, whatever the test was started in.
window=""
for _ in $(seq 300); do
  window="$(LC_ALL=C.UTF-8 xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Лаб\.раб.*/\1/p' | head -n 1)"
  [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON | grep -q '=' && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window of $program appeared"; cat "$work/log"; exit 1; }

# _NET_WM_ICON is width, height and the pixels, for each size in turn.
sizes="$(xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | tr -d ',' | awk '
  { for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+$/) v[n++] = $i }
  END {
    for (i = 0; i < n; i += 2 + w * h) {
      w = v[i]; h = v[i + 1]; opaque = 0
      for (j = 0; j < w * h; ++j) if (v[i + 2 + j] >= 4278190080) ++opaque
      printf "%dx%d%s ", w, h, (opaque > 0 ? "" : "(empty)")
    }
  }')"
[ "$sizes" = "16x16 32x32 64x64 128x128 " ] || { echo "the window's icon sizes are: $sizes"; exit 1; }
