#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang into build-fuzz and runs each for a
# short, bounded time, with inputs up to the editor's capacity: the model
# file reader, the editor's decoding of a file with its encodings (UTF-16
# among them), and the checks of a model's text with the quoting of
# excerpts and their invisible characters, and the reader of the class's
# roster (CSV files as spreadsheets save them). Any crash, sanitizer report, broken invariant,
# timeout or excessive memory use fails the script. libFuzzer's logs go to
# files in build-fuzz; the script prints their summaries, and on failure the
# end of the log.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

BUILD="$ROOT/build-fuzz"
# For each target.
SECONDS_TO_FUZZ="${FUZZ_SECONDS:-10}"

CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DWIREFRAME_FUZZ=ON -DWIREFRAME_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target model_reader_fuzz editor_file_fuzz model_text_checks_fuzz roster_fuzz

# The editor's capacity (kEditorCapacity): the largest file it takes in.
MAX_LEN=1048576

# libFuzzer adds what it finds to the first corpus folder; keep the repo clean.
CORPUS="$(mktemp -d)"
trap 'rm -rf "$CORPUS"' EXIT
READER="$CORPUS/reader"
EDITOR="$CORPUS/editor"
CHECKS="$CORPUS/checks"
ROSTER="$CORPUS/roster"
mkdir -p "$READER" "$EDITOR" "$CHECKS" "$ROSTER"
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
# "0 1\r\n2 x" in UTF-16, either way round, a lone surrogate, an odd byte.
printf '\xff\xfe0\x00 \x001\x00\r\x00\n\x002\x00 \x00x\x00\x00\xd8' >"$EDITOR/utf16-little-endian.txt"
printf '\xfe\xff\x000\x00 \x001\x00\r\x00\n\x002\x00 \x00x\xdc\x00' >"$EDITOR/utf16-big-endian.txt"
printf '\xff\xfe0\x00 \x001' >"$EDITOR/utf16-odd.txt"
cp "$EDITOR"/utf16-*.txt "$READER/"
cp "$READER/over-fifty.txt" "$EDITOR/utf16-little-endian.txt" "$CHECKS/"
printf "$DEMO" >"$CHECKS/demo.txt"
# Counts, range, points, repeats, and the invisible characters.
printf '0 1 2 3 4 5\r\n1 1 2 3 4 5 6 7\r\n2 5 5 5 5 5 5\r\n3 200 -1 0 6 5 4\r\n4 4 5 6 1 2 3\r\n' >"$CHECKS/remarks.txt"
printf '0\xc2\xa010 1\t2 \x1a \xef\xbb\xbf3 \x7f\xc2\x85 \xe2\x80\x8b\r\n' >"$CHECKS/invisible.txt"
printf '\xef\xbb\xbf\xd0\xbf\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0;\xd1\x81\xd1\x82\xd1\x83\xd0\xb4\xd0\xb5\xd0\xbd\xd1\x82;\xd0\xb2\xd0\xb0\xd1\x80\xd0\xb8\xd0\xb0\xd0\xbd\xd1\x82\r\nivanov;"I; ""I""\r\nI";1\r\n\r\n;x;2\r\n' >"$ROSTER/semicolons.csv"
printf '\xef\xe0\xef\xea\xe0,\xf1\xf2\xf3\xe4\xe5\xed\xf2\r\ngroup\\petrov/,P\r\n' >"$ROSTER/windows-1251.csv"
# A text of the editor's capacity, which random growth of the input would
# not reach in the time given: lines of all kinds, invisible characters
# among them, cut at exactly 1 MiB. Each target runs it once before
# fuzzing; in the corpus it would take most of the time given.
CAPACITY="$CORPUS/capacity.txt"
for i in $(seq 0 30000); do
  printf '%d %d 2 %d 4 5 6\r\n%d 1\xc2\xa02 3\n\t%d 5 5 5 5 5 5 1\r' "$i" "$((i % 120))" "$i" "$i" "$i"
done >"$CAPACITY"
truncate -s "$MAX_LEN" "$CAPACITY"

ARTIFACTS="$BUILD/fuzz-artifacts"
mkdir -p "$ARTIFACTS"
# run TARGET CORPUS WHAT: runs the text of the editor's capacity, then
# fuzzes, with libFuzzer's log in build-fuzz/TARGET.log; prints the corpus
# it started from, its last status line and the final stats, or on failure
# the end of the log.
run() {
  local target="$1" corpus="$2" what="$3" log="$BUILD/$1.log" status=0
  echo "== fuzzing $what for ${SECONDS_TO_FUZZ}s (log: $log)"
  "$BUILD/fuzz/$target" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$ARTIFACTS/$target-" \
    "$CAPACITY" >"$log" 2>&1 || status=$?
  [ "$status" -ne 0 ] || "$BUILD/fuzz/$target" \
    -max_total_time="$SECONDS_TO_FUZZ" -timeout=10 -rss_limit_mb=2048 -max_len="$MAX_LEN" \
    -artifact_prefix="$ARTIFACTS/$target-" -print_final_stats=1 \
    "$corpus" >>"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target failed (exit status $status); the end of $log:" >&2
    tail -n 60 "$log" >&2
    exit "$status"
  fi
  grep -E '^#[0-9]+[[:space:]]+INITED' "$log" | tail -n 1
  grep -E '^(#[0-9]+[[:space:]]|Done )' "$log" | tail -n 2
  grep -E '^Executed ' "$log"
  grep -E '^stat::' "$log"
}
run model_reader_fuzz "$READER" "the model file reader"
run editor_file_fuzz "$EDITOR" "the editor's file decoding"
run model_text_checks_fuzz "$CHECKS" "the checks of a model's text and the quoting of excerpts"
run roster_fuzz "$ROSTER" "the roster reader"
