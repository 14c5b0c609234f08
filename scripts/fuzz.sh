#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the model file reader's fuzz target with clang into build-fuzz and
# runs it for a short, bounded time. Any crash, sanitizer report, broken
# invariant, timeout or excessive memory use fails the script. libFuzzer's
# log goes to a file in build-fuzz; the script prints its summary, and on
# failure the end of the log.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

BUILD="$ROOT/build-fuzz"
SECONDS_TO_FUZZ="${FUZZ_SECONDS:-20}"

CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DWIREFRAME_FUZZ=ON -DWIREFRAME_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target model_reader_fuzz

# libFuzzer adds what it finds to the first corpus folder; keep the repo clean.
CORPUS="$(mktemp -d)"
trap 'rm -rf "$CORPUS"' EXIT
printf ' 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n 3 40 10  0 20 20 40\r\n 4  0 10  0 20 20 40\r\n 5 20 40  0 20 20 40' >"$CORPUS/demo.txt"
printf '0 1 2 3\n' >"$CORPUS/broken-group.txt"
printf '0 1 2 x 4 5 6\n' >"$CORPUS/letter.txt"
printf '0 1 -99999999999999999999 3 4 5 6\n2147483647 -2147483648 1 2 3 4 5\n' >"$CORPUS/long-number.txt"
# Enough groups to reach the capacity check, which random growth of the
# input would not reach in the time given.
for i in $(seq 0 50); do printf '%d 1 2 3 4 5 6\r\n' "$i"; done >"$CORPUS/over-fifty.txt"

ARTIFACTS="$BUILD/fuzz-artifacts"
mkdir -p "$ARTIFACTS"
# run TARGET CORPUS WHAT: fuzzes with libFuzzer's log in build-fuzz/TARGET.log;
# prints the corpus it started from, its last status line and the final
# stats, or on failure the end of the log.
run() {
  local target="$1" corpus="$2" what="$3" log="$BUILD/$1.log" status=0
  echo "== fuzzing $what for ${SECONDS_TO_FUZZ}s (log: $log)"
  "$BUILD/fuzz/$target" \
    -max_total_time="$SECONDS_TO_FUZZ" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix="$ARTIFACTS/$target-" -print_final_stats=1 \
    "$corpus" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target failed (exit status $status); the end of $log:" >&2
    tail -n 60 "$log" >&2
    exit "$status"
  fi
  grep -E '^#[0-9]+[[:space:]]+INITED' "$log" | tail -n 1
  grep -E '^(#[0-9]+[[:space:]]|Done )' "$log" | tail -n 2
  grep -E '^stat::' "$log"
}
run model_reader_fuzz "$CORPUS" "the model file reader"
