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

# The libraries the started window loads, as the dynamic loader reports them.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
(cd "$work" && env QT_QPA_PLATFORM=offscreen HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LD_DEBUG=files \
  timeout -s TERM 3 "$program" >/dev/null 2>"$work/loaded") || true
# The image plugins come with the menu bar: the window was built.
grep -q 'file=.*imageformats/' "$work/loaded" || { echo "$program did not build its window in 3 s" >&2; exit 1; }
if grep -q 'file=libQt6PrintSupport' "$work/loaded"; then
  echo "$program loads libQt6PrintSupport at start-up" >&2
  status=1
fi
exit $status
