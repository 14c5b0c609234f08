#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions that wireframe-lab and the bare Qt main window run from exec
# until their window is up and idle, counted by callgrind on a private Xvfb:
# a figure that repeats within a few tenths of a per cent, where start-up
# times vary by tens.
#
#   bench/startup-instructions.sh [RUNS] [--no-build] [NAME=PROGRAM...]
#
# RUNS (default 3) counts of each; prints the medians in millions and their
# ratios. NAME=PROGRAM adds another build of the program, e.g. one with a
# start-up trick undone (docs/startup.md). CALLGRIND_OUT=DIR keeps each
# program's last profile there as NAME.callgrind, for callgrind_annotate
# --inclusive=yes.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

RUNS=3
BUILD=1
PROGRAMS=()
for arg in "$@"; do
  case "$arg" in
    --no-build) BUILD=0 ;;
    [a-z]*=?*) PROGRAMS+=("$arg") ;;
    ''|*[!0-9]*) echo "usage: $0 [RUNS] [--no-build] [NAME=PROGRAM...]" >&2; exit 2 ;;
    *) RUNS="$arg" ;;
  esac
done
[ "$RUNS" -ge 1 ] || { echo "RUNS must be at least 1" >&2; exit 2; }
BUILD_DIR="$ROOT/build-bench"

if [ "$BUILD" -eq 1 ]; then
  install_missing_packages xvfb valgrind libx11-dev libxdamage-dev libxfixes-dev
  log="$(mktemp)"
  if ! { cmake -S "$ROOT" -B "$BUILD_DIR" -DWIREFRAME_BENCH=ON -DCMAKE_BUILD_TYPE=Release \
      && cmake --build "$BUILD_DIR" -j "$JOBS" --target wireframe-lab bare-window first_frame_probe; } >"$log" 2>&1; then
    tail -40 "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi
PROBE="$BUILD_DIR/bench/first_frame_probe"
PROGRAMS=("wireframe-lab=$BUILD_DIR/app/wireframe-lab" "bare-window=$BUILD_DIR/bench/bare-window" "${PROGRAMS[@]}")
for f in "$PROBE" "${PROGRAMS[@]#*=}"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display of our own, whose number Xvfb picks and writes once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 200); do
  grep -q '^[0-9]*$' "$WORK/display" 2>/dev/null && [ "$(wc -l <"$WORK/display")" -ge 1 ] && break
  kill -0 "$XVFB_PID" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ "$(wc -l <"$WORK/display")" -ge 1 ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$WORK/display")"

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$WORK/run"
cp "$ROOT/data/demo1.txt" "$WORK/run/"

# count NAME PROGRAM: one start under callgrind, ended a second after its
# first frame; appends the instructions to $WORK/NAME. Qt forks to look for
# a session bus where there is none: the count is the process's that was
# ended, not the fork's.
count() {
  local log="$WORK/$1.log"
  (cd "$WORK/run" && "$PROBE" --settle-ms 1000 --timeout-ms 120000 -- \
    valgrind --tool=callgrind --callgrind-out-file="$WORK/$1.%p.callgrind" "$2" >/dev/null 2>"$log") || {
    echo "counting $1 failed:" >&2
    tail -5 "$log" >&2
    exit 1
  }
  local pid
  pid="$(sed -n 's/^==\([0-9]*\)== Process terminating with default action of signal 15.*/\1/p' "$log")"
  sed -n "s/^==$pid== Collected : \([0-9]*\)$/\1/p" "$log" >>"$WORK/$1"
  if [ -n "${CALLGRIND_OUT:-}" ]; then
    mkdir -p "$CALLGRIND_OUT"
    cp "$WORK/$1.$pid.callgrind" "$CALLGRIND_OUT/$1.callgrind"
  fi
  rm -f "$WORK/$1".*.callgrind
}

for _ in $(seq "$RUNS"); do
  for program in "${PROGRAMS[@]}"; do
    count "${program%%=*}" "${program#*=}"
  done
done

median() { # FILE
  sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
P="$(median "$WORK/wireframe-lab")"
B="$(median "$WORK/bare-window")"
printf "Instructions from exec to the idle window, median of %d counts each\n\n" "$RUNS"
printf "%-16s %14s %18s %10s\n" "" "millions" "of wireframe-lab" "of bare"
for program in "${PROGRAMS[@]}"; do
  name="${program%%=*}"
  awk -v name="$name" -v n="$(median "$WORK/$name")" -v p="$P" -v b="$B" \
    'BEGIN { printf "%-16s %14.2f %17.4fx %9.4fx\n", name, n / 1e6, n / p, n / b }'
done
