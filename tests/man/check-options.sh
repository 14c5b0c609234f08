#!/bin/sh
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that a manual page lists the options that the program's --help
# lists, with the same arguments and in the same order: the tag lines under
# OPTIONS in the page against the option column of the help text.
#   check-options.sh PROGRAM PAGE.1
# The program runs without a display and without QT_QPA_PLATFORM, so the
# help must come before any window or Qt platform is set up.
set -eu
program=$1
page=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A home of its own: fontconfig may write its cache there.
mkdir "$tmp/home"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    HOME="$tmp/home" "$program" --help >"$tmp/help" 2>"$tmp/help-errors" || {
    echo "$program --help failed:" >&2
    cat "$tmp/help-errors" >&2
    exit 1
}

# The help: the lines of the "Options:" block that start with a dash after
# the indent, up to the two spaces before the description.
awk '/^Options:$/ { inside = 1; next }
     inside && /^$/ { exit }
     inside && /^  -/ { sub(/^ +/, ""); sub(/  .*/, ""); print }' "$tmp/help" >"$tmp/from-help"

# The page: the line after each .TP under .SH OPTIONS, without font changes
# and with roff's escaped minus signs as plain dashes.
awk '/^\.SH / { inside = ($2 == "OPTIONS"); next }
     inside && /^\.TP/ { tag = 1; next }
     inside && tag { tag = 0; gsub(/\\f[BIRP]/, ""); gsub(/\\-/, "-"); print }' "$page" >"$tmp/from-page"

[ -s "$tmp/from-help" ] || { echo "no options found in $program --help" >&2; exit 1; }
if ! diff -u --label "$program --help" --label "$page" "$tmp/from-help" "$tmp/from-page"; then
    echo "the options in $page differ from $program --help" >&2
    exit 1
fi
