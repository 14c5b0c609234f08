#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang into build-fuzz and runs each for a
# short, bounded time: the model file reader, and the editor's decoding of a
# file with its encodings. Any crash, sanitizer report, broken invariant,
# timeout or excessive memory use fails the script. libFuzzer's logs go to
# files in build-fuzz; the script prints their summaries, and on failure the
# end of the log.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

BUILD="$ROOT/build-fuzz"
# For each target.
SECONDS_TO_FUZZ="${FUZZ_SECONDS:-10}"

CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DWIREFRAME_FUZZ=ON -DWIREFRAME_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target model_reader_fuzz editor_file_fuzz

# libFuzzer adds what it finds to the first corpus folder; keep the repo clean.
CORPUS="$(mktemp -d)"
trap 'rm -rf "$CORPUS"' EXIT
READER="$CORPUS/reader"
EDITOR="$CORPUS/editor"
mkdir -p "$READER" "$EDITOR"
DEMO=' 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n 3 40 10  0 20 20 40\r\n 4  0 10  0 20 20 40\r\n 5 20 40  0 20 20 40'
printf "$DEMO" >"$READER/demo.txt"
printf '0 1 2 3\n' >"$READER/broken-group.txt"
printf '0 1 2 x 4 5 6\n' >"$READER/letter.txt"
printf '0 1 -99999999999999999999 3 4 5 6\n2147483647 -2147483648 1 2 3 4 5\n' >"$READER/long-number.txt"
printf '\xef\xbb\xbf0 1 2 3 4 5 6\r1 1 2 3 4 5 6\n\r2 x' >"$READER/bom-and-line-breaks.txt"
# Enough groups to reach the capacity check, which random growth of the
# input would not reach in the time given.
for i in $(seq 0 50); do printf '%d 1 2 3 4 5 6\r\n' "$i"; done >"$READER/over-fifty.txt"

printf "$DEMO" >"$EDITOR/demo.txt"
printf '\xef\xbb\xbf\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb7\xd0\xbc\xd0\xb0\r\n0 1 2 3 4 5 6' >"$EDITOR/utf8-bom.txt"
printf '\xcf\xf0\xe8\xe7\xec\xe0 \xa8\xb8 \x98\r\n0 1 2 x' >"$EDITOR/windows-1251.txt"
printf 'a\rb\r\nc\n\rd\r\r\n\xe2\x82' >"$EDITOR/line-breaks-and-cut-utf8.txt"
printf '\xed\xa0\x80 \xf0\x9f\x98\x80 \xef\xbf\xbf \xc2\xa0\x00' >"$EDITOR/edges-of-utf8.txt"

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
run model_reader_fuzz "$READER" "the model file reader"
run editor_file_fuzz "$EDITOR" "the editor's file decoding"
