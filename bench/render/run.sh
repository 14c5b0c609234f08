#!/usr/bin/env bash
# The cost of wireframe-render against the PNG encoding it cannot avoid:
# renders 1,000 generated fifty-line models in one run, then encodes the same
# 1,000 pictures with QImage::save alone, and prints both times and their
# ratio (the aim is at most 1.5). Release build in build-render-bench.
#   bench/render/run.sh [COUNT] [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${BUILD:-$ROOT/build-render-bench}"
COUNT="${1:-1000}"
RUNS="${2:-3}"
JOBS="$(nproc 2>/dev/null || echo 2)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target wireframe-render >/dev/null
cmake -S "$ROOT/bench/render" -B "$BUILD/bench-render" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD/bench-render" -j "$JOBS" >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD/bench-render/make-models" "$WORK/models" "$COUNT"

# The whole process, start-up included, best of RUNS.
best=""
for _ in $(seq "$RUNS"); do
  start=$(date +%s.%N)
  "$BUILD/render/wireframe-render" -o "$WORK/pictures" "$WORK"/models/*.txt >/dev/null 2>&1
  end=$(date +%s.%N)
  t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
  if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best="$t"; fi
done

read -r pictures encode < <("$BUILD/bench-render/encode-only" "$WORK/pictures" "$WORK/encoded" "$RUNS")
[ "$pictures" -eq "$COUNT" ] || { echo "expected $COUNT pictures, found $pictures" >&2; exit 1; }

awk -v n="$COUNT" -v r="$best" -v e="$encode" 'BEGIN {
  printf "wireframe-render, %d models:     %7.3f s\n", n, r
  printf "QImage::save alone, %d pictures: %7.3f s\n", n, e
  printf "ratio:                              %7.2fx (aim: at most 1.50x)\n", r / e
}'
