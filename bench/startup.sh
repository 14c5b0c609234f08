#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up to the first shown frame and peak memory of wireframe-lab against a
# bare Qt main window, side by side on a private Xvfb.
#
#   bench/startup.sh [RUNS] [--no-build] [NAME=PROGRAM...]
#
# RUNS (default 10) starts of each program, alternating which goes first,
# after one unrecorded warm-up start of each. Prints the medians, their
# ratios, and whether wireframe-lab stays within 1.05x of the bare window.
# NAME=PROGRAM adds another build of the program to the same run, e.g. one
# with a start-up trick undone (docs/startup.md), measured in turn with the
# other two.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

RUNS=10
BUILD=1
EXTRA=()
for arg in "$@"; do
  case "$arg" in
    --no-build) BUILD=0 ;;
    [a-z]*=?*) EXTRA+=("$arg") ;;
    ''|*[!0-9]*) echo "usage: $0 [RUNS] [--no-build] [NAME=PROGRAM...]" >&2; exit 2 ;;
    *) RUNS="$arg" ;;
  esac
done
[ "$RUNS" -ge 1 ] || { echo "RUNS must be at least 1" >&2; exit 2; }
TARGET=1.05
BUILD_DIR="$ROOT/build-bench"

if [ "$BUILD" -eq 1 ]; then
  install_missing_packages xvfb x11-utils libx11-dev libxdamage-dev libxfixes-dev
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
PROGRAM="$BUILD_DIR/app/wireframe-lab"
BARE="$BUILD_DIR/bench/bare-window"
for f in "$PROBE" "$PROGRAM" "$BARE" "${EXTRA[@]#*=}"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display of our own, so no other window can be taken for the program's:
# Xvfb picks a free one itself and writes its number once it listens, so
# that runs side by side never race for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  kill -0 "$XVFB_PID" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$WORK/display")"

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# A home of its own, and no D-Bus session bus, for the programs measured.
export HOME="$WORK/home"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
export XDG_RUNTIME_DIR="$WORK/runtime"
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program starts in a folder holding the demo model, as run.sh starts it.
mkdir "$WORK/run"
cp "$ROOT/data/demo1.txt" "$WORK/run/"

# measure NAME EXECUTABLE: one start; appends "ms kib" to $WORK/NAME.
measure() {
  local line
  line="$(cd "$WORK/run" && "$PROBE" -- "$2" 2>>"$WORK/$1.log")" || {
    echo "measuring $1 failed:" >&2
    tail -5 "$WORK/$1.log" >&2
    exit 1
  }
  echo "$line" >>"$WORK/$1.raw"
  local ms kib
  ms="$(sed -n 's/.*first_frame_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
  kib="$(sed -n 's/.*peak_rss_kib=\([0-9]*\).*/\1/p' <<<"$line")"
  echo "$ms $kib" >>"$WORK/$1"
}

# Warm the page cache and the font cache alike for both.
measure warmup-program "$PROGRAM"
measure warmup-bare "$BARE"
for extra in "${EXTRA[@]}"; do measure "warmup-${extra%%=*}" "${extra#*=}"; done
for i in $(seq "$RUNS"); do
  if [ $((i % 2)) -eq 1 ]; then
    measure program "$PROGRAM"
    measure bare "$BARE"
  else
    measure bare "$BARE"
    measure program "$PROGRAM"
  fi
  for extra in "${EXTRA[@]}"; do measure "extra-${extra%%=*}" "${extra#*=}"; done
done

median() { # FILE COLUMN
  sort -g -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() { # FILE COLUMN
  sort -g -k"$2","$2" "$1" | awk -v c="$2" 'NR == 1 { lo = $c } { hi = $c } END { printf "%g..%g", lo, hi }'
}

P_MS="$(median "$WORK/program" 1)"; B_MS="$(median "$WORK/bare" 1)"
P_KIB="$(median "$WORK/program" 2)"; B_KIB="$(median "$WORK/bare" 2)"

awk -v runs="$RUNS" -v target="$TARGET" \
    -v pms="$P_MS" -v bms="$B_MS" -v pkib="$P_KIB" -v bkib="$B_KIB" \
    -v prange="$(range "$WORK/program" 1)" -v brange="$(range "$WORK/bare" 1)" '
function verdict(r) { return r <= target ? "met" : "MISSED" }
BEGIN {
  tr = pms / bms; mr = pkib / bkib
  printf "Start-up to first shown frame and peak RSS, median of %d starts each\n\n", runs
  printf "%-14s %16s %18s %12s\n", "", "start-up (ms)", "range (ms)", "peak RSS (MiB)"
  printf "%-14s %16.1f %18s %12.1f\n", "wireframe-lab", pms, prange, pkib / 1024
  printf "%-14s %16.1f %18s %12.1f\n", "bare-window", bms, brange, bkib / 1024
  printf "%-14s %15.2fx %18s %11.2fx\n\n", "ratio", tr, "", mr
  printf "start-up within %.2fx: %s\n", target, verdict(tr)
  printf "peak memory within %.2fx: %s\n", target, verdict(mr)
}'

# The other builds, each against the program and the bare window of this run.
for extra in "${EXTRA[@]}"; do
  name="${extra%%=*}"
  awk -v name="$name" -v ms="$(median "$WORK/extra-$name" 1)" -v kib="$(median "$WORK/extra-$name" 2)" \
      -v pms="$P_MS" -v bms="$B_MS" -v pkib="$P_KIB" -v bkib="$B_KIB" 'BEGIN {
    printf "%-14s %7.1f ms %6.3fx of wireframe-lab %6.3fx of bare   %5.1f MiB %6.3fx of bare\n",
      name, ms, ms / pms, ms / bms, kib / 1024, kib / bkib
  }'
done
