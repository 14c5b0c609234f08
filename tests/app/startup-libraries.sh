#!/bin/sh
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window links neither Qt's printing nor its SVG library, and starts
# without loading printing: both come with its output plugin when a picture
# is first printed or saved as SVG. (Qt's SVG library does come at start-up
# with the SVG image plugin, which Qt loads with all image formats the first
# time anything reads an image, as the menu bar does for its icon.)
#   startup-libraries.sh PROGRAM
set -eu
program="$(readlink -f "$1")"
needed="$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
[ -n "$needed" ] || { echo "cannot read the libraries $program needs" >&2; exit 1; }
status=0
for library in libQt6PrintSupport libQt6Svg; do
  if printf '%s\n' "$needed" | grep -q "^$library\."; then
    echo "$program links $library" >&2
    status=1
  fi
done

# The libraries the started window loads, as the dynamic loader reports them:
# until its window is built (the image plugins come with the menu bar; up to
# 30 s on a busy machine or in the sanitizers' build), and 2 s more.
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
(cd "$work" && exec env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
  QT_QPA_PLATFORM=offscreen HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LD_DEBUG=files \
  "$program" >/dev/null 2>"$work/loaded") &
pid=$!
built() { grep -q 'file=.*imageformats/' "$work/loaded"; }
for _ in $(seq 300); do
  built && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
built && sleep 2
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
built || { echo "$program did not build its window in 30 s" >&2; exit 1; }
if grep -q 'file=libQt6PrintSupport' "$work/loaded"; then
  echo "$program loads libQt6PrintSupport at start-up" >&2
  status=1
fi
exit $status
