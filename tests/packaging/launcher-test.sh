#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The launcher as configured for installing, in an install tree of its own
# with a stand-in for the program and for the demonstration model: it starts
# the program in ~/wireframe-lab with its arguments, puts a missing or empty
# demo1.txt back at every start, leaves the student's own demo1.txt and a
# symbolic link of that name alone, and on a full disk (a file size limit
# smaller than the model) leaves no demo1.txt and nothing else behind.
#   launcher-test.sh CONFIGURED_LAUNCHER
set -euo pipefail
launcher="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "launcher-test: $*"
  exit 1
}

# The launcher finds the program beside it and the data by the path it was
# configured with.
relative="$(sed -n 's|^datadir="\$bindir/\(.*\)/wireframe-lab"$|\1|p' "$launcher")"
[ -n "$relative" ] || fail "no datadir line in $launcher"
bin="$tmp/prefix/bin"
data="$bin/$relative/wireframe-lab"
mkdir -p "$bin" "$data"
cp "$launcher" "$bin/wireframe-lab-launcher"
# Larger than the 1 kB limit below; the program's record is smaller.
for i in $(seq 0 49); do printf '%2d 40 10  0  0 10  0%60s\r\n' "$i" ''; done >"$data/demo1.txt"
printf '#!/bin/sh\npwd >"$HOME/started"\nprintf "%%s\\n" "$@" >>"$HOME/started"\n' >"$bin/wireframe-lab"
chmod +x "$bin/wireframe-lab-launcher" "$bin/wireframe-lab"

home="$tmp/home"
work="$home/wireframe-lab"
mkdir "$home"
# start [LIMIT]: the launcher's start, under a file size limit of LIMIT kB.
start() {
  rm -f "$home/started"
  (ulimit -f "${1:-unlimited}" && HOME="$home" exec "$bin/wireframe-lab-launcher" one "two words") 2>"$tmp/err" ||
    fail "the launcher failed: $(cat "$tmp/err")"
  printf '%s\none\ntwo words\n' "$work" | cmp -s - "$home/started" ||
    fail "the program was not started in $work with its arguments"
}
entries() { (cd "$work" && ls -A | tr '\n' ' '); }
expect_demo() {
  cmp -s "$data/demo1.txt" "$work/demo1.txt" || fail "$1: demo1.txt is not the demonstration model"
  [ "$(entries)" = "demo1.txt " ] || fail "$1: the folder holds $(entries)"
}

start
expect_demo "first start"

# A full disk: the copy fails and leaves nothing; the program still starts.
rm "$work/demo1.txt"
start 1
[ -z "$(entries)" ] || fail "a copy on a full disk left $(entries)"
grep -q 'demo1.txt not copied' "$tmp/err" || fail "a failed copy was not reported: $(cat "$tmp/err")"
start
expect_demo "the start after a full disk"

# An empty demo1.txt, as an earlier launcher left on a full disk, is put back.
: >"$work/demo1.txt"
start
expect_demo "an empty demo1.txt"

# The student's own demo1.txt, and a link of that name even to an empty
# file, stay as they are.
printf 'student edit\r\n' >"$work/demo1.txt"
start
[ "$(cat "$work/demo1.txt")" = $'student edit\r' ] || fail "the student's demo1.txt was overwritten"
rm "$work/demo1.txt"
: >"$tmp/empty.txt"
ln -s "$tmp/empty.txt" "$work/demo1.txt"
start
[ -L "$work/demo1.txt" ] && [ ! -s "$tmp/empty.txt" ] || fail "the link demo1.txt was replaced or written through"
[ "$(entries)" = "demo1.txt " ] || fail "the folder holds $(entries)"
