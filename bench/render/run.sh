#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# wireframe-render on a class of generated fifty-line models, in files per
# second, side by side: with the PNG encoding it had before (QImage's default
# RGB encoding, which took nine tenths of its time), with its own indexed
# encoding one file at a time (-j 1), and on every core (-j N). Then the
# encodings alone, and the memory of a run of MEMORY_COUNT files with the
# HTML report and the gradebook, early and at the end. Release build in
# build-render-bench; the pictures go to OUT (default: a temporary folder,
# which is on the disk where /tmp is; OUT=/dev/shm/x measures without it).
#   bench/render/run.sh [COUNT] [RUNS] [MEMORY_COUNT]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${BUILD:-$ROOT/build-render-bench}"
COUNT="${1:-1000}"
RUNS="${2:-3}"
MEMORY_COUNT="${3:-10000}"
CORES="$(nproc 2>/dev/null || echo 2)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$CORES" --target wireframe-render >/dev/null
cmake -S "$ROOT/bench/render" -B "$BUILD/bench-render" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD/bench-render" -j "$CORES" >/dev/null
RENDER="$BUILD/render/wireframe-render"

WORK="$(mktemp -d)"
OUT="${OUT:-$WORK/pictures}"
trap 'rm -rf "$WORK" "$OUT"' EXIT
"$BUILD/bench-render/make-models" "$WORK/models" "$COUNT"

# The whole process, start-up included, best of RUNS; each run into an
# empty folder, as a first run of a class is.
best_of() {
  local best="" t start end
  for _ in $(seq "$RUNS"); do
    rm -rf "$OUT"
    start=$(date +%s.%N)
    "$RENDER" "$@" -o "$OUT" "$WORK/models" >/dev/null 2>&1
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best="$t"; fi
  done
  echo "$best"
}

many=$(best_of -j "$CORES")
one=$(best_of -j 1)
pictures=$(find "$OUT" -name '*.png' | wc -l)
[ "$pictures" -eq "$COUNT" ] || { echo "expected $COUNT pictures, found $pictures" >&2; exit 1; }

declare -A seconds bytes
while read -r name s b; do
  seconds[$name]=$s
  bytes[$name]=$b
done < <("$BUILD/bench-render/encode-only" "$OUT" "$RUNS" 2>/dev/null)

awk -v n="$COUNT" -v cores="$CORES" -v one="$one" -v many="$many" \
    -v old="${seconds[qimage-default]}" -v new="${seconds[encode-png]}" 'BEGIN {
  before = one - new + old
  printf "wireframe-render, %d models of 50 lines, files per second:\n", n
  printf "  QImage default PNG, -j 1 (before):  %8.0f   (%.2f s: -j 1 less EncodePng plus QImage::save)\n", n / before, before
  printf "  EncodePng, -j 1:                    %8.0f   (%.2f s)  %5.1fx before\n", n / one, one, before / one
  printf "  EncodePng, -j %-2d:                   %8.0f   (%.2f s)  %5.1fx -j 1, %.2f x the cores\n", cores, n / many, many, one / many, one / many / cores
}'
echo "The encodings alone, on the same $COUNT pictures (time per picture, bytes per picture):"
for name in qimage-default indexed-writer-20 indexed-writer-50 indexed-writer-70 encode-png; do
  awk -v name="$name" -v n="$COUNT" -v s="${seconds[$name]}" -v b="${bytes[$name]}" \
    'BEGIN { printf "  %-18s %6.3f ms %7d bytes\n", name, s * 1000 / n, b }'
done

# Memory: the resident size once 100 files are done, and at the end.
"$BUILD/bench-render/make-models" "$WORK/class" "$MEMORY_COUNT"
rm -rf "$OUT"
"$RENDER" -j 1 --html --csv "$WORK/grades.csv" -o "$OUT" "$WORK/class" >"$WORK/report.txt" 2>/dev/null &
pid=$!
early="" last=""
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] || break
  if [ -z "$early" ] && [ "$(wc -l <"$WORK/report.txt")" -ge 100 ]; then early=$rss; fi
  last=$rss
  sleep 0.2
done
wait "$pid" || true
echo "Memory, $MEMORY_COUNT files with --html and --csv, -j 1: ${early:-?} KiB after 100 files, ${last:-?} KiB at the end"
