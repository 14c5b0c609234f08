#!/bin/sh
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window starts without mapping Qt's printing and SVG libraries: they come
# with its output plugin when a picture is first printed or saved as SVG.
#   startup-libraries.sh PROGRAM
set -eu
needed="$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
[ -n "$needed" ] || { echo "cannot read the libraries $1 needs" >&2; exit 1; }
status=0
for library in libQt6PrintSupport libQt6Svg; do
  if printf '%s\n' "$needed" | grep -q "^$library\."; then
    echo "$1 maps $library at start-up" >&2
    status=1
  fi
done
exit $status
