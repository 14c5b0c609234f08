#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How long the HTML report of a large class takes to become usable in
# headless Chromium, the report of the tool as it was (BASELINE, a commit,
# default the one before the report was made fast) beside the report of the
# tree as it is, for classes of each COUNT files (default 500 and 10000).
# Both tools are Release builds (the baseline from `git archive`, in a
# temporary folder, unless BASELINE_TOOL names one); each writes its report
# of the same generated models.
#
# A probe added at the end of each report's page (after its own script) runs
# once the page is parsed and the script has run, and takes, from the start
# of the navigation: "open", the first layout of the page done; "sort", a
# click on the Lines column's head and the layout after it; "scroll", a
# jump to the end of the page and its layout. Usable = all three. Best of
# RUNS loads of each report.
#   bench/render/report_open.sh [RUNS] [COUNT...]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${BUILD:-$ROOT/build-render-bench}"
BASELINE="${BASELINE:-33aba38}"
RUNS="${1:-3}"
shift || true
COUNTS=("$@")
[ "${#COUNTS[@]}" -gt 0 ] || COUNTS=(500 10000)
CORES="$(nproc 2>/dev/null || echo 2)"
CHROMIUM="${CHROMIUM:-/usr/bin/chromium}"
# A load that takes longer is given up and shown as more than LIMIT s.
LIMIT="${LIMIT:-120}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# NEW_TOOL: the tree's wireframe-render built already (how fast the tool
# writes the report does not matter here, only what it writes).
NEW="${NEW_TOOL:-}"
if [ -z "$NEW" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$BUILD" -j "$CORES" --target wireframe-render >/dev/null
  NEW="$BUILD/render/wireframe-render"
fi
cmake -S "$ROOT/bench/render" -B "$BUILD/bench-render" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD/bench-render" -j "$CORES" --target make-models >/dev/null

# BASELINE_TOOL: a wireframe-render of the baseline built already.
OLD="${BASELINE_TOOL:-}"
if [ -z "$OLD" ]; then
  mkdir "$WORK/baseline"
  git -C "$ROOT" archive "$BASELINE" | tar -x -C "$WORK/baseline"
  cmake -S "$WORK/baseline" -B "$WORK/baseline-build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$WORK/baseline-build" -j "$CORES" --target wireframe-render >/dev/null
  OLD="$WORK/baseline-build/render/wireframe-render"
fi

PROBE='<script>//<![CDATA[
(function () {
  var body = document.body;
  var open = (body.offsetHeight, performance.now());
  var head = document.querySelector("th[data-key=lines] button");
  head.click();
  var sort = (body.offsetHeight, performance.now());
  window.scrollTo(0, document.documentElement.scrollHeight);
  var scroll = (body.offsetHeight, document.elementFromPoint(10, 10), performance.now());
  document.documentElement.setAttribute("data-probe", [open, sort - open, scroll - sort, scroll].map(Math.round).join(" "));
})();
//]]></script>'

# One load: "OPEN SORT SCROLL USABLE" in milliseconds.
load() {
  local profile
  profile="$(mktemp -d "$WORK/profile-XXXXXX")"
  local sandbox=()
  [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
  timeout "$LIMIT" "$CHROMIUM" --headless --disable-gpu --no-first-run --disable-background-networking \
      --disable-component-update --disable-sync --window-size=1280,900 "${sandbox[@]}" \
      --user-data-dir="$profile" --dump-dom "file://$1" 2>/dev/null \
    | grep -o 'data-probe="[0-9 ]*"' | head -1 | tr -dc '0-9 \n' || true
  rm -rf "$profile"
}

best_of() {
  local best="" line
  for _ in $(seq "$RUNS"); do
    line="$(load "$1")"
    [ -n "$line" ] || line=">$((LIMIT * 1000)) - - >$((LIMIT * 1000))"
    case "$line" in ">"*) echo "$line"; return ;; esac
    if [ -z "$best" ] || [ "$(echo "$line" | awk '{ print $4 }')" -lt "$(echo "$best" | awk '{ print $4 }')" ]; then
      best="$line"
    fi
  done
  echo "$best"
}

printf '%-8s %-9s %8s %8s %8s %9s %10s\n' files report "open ms" "sort ms" "scroll ms" "usable ms" "size KiB"
for count in "${COUNTS[@]}"; do
  "$BUILD/bench-render/make-models" "$WORK/class-$count" "$count"
  for which in baseline new; do
    tool="$NEW"
    [ "$which" = new ] || tool="$OLD"
    out="$WORK/out-$which-$count"
    "$tool" --html -o "$out" "$WORK/class-$count" >/dev/null 2>&1 || true
    [ -f "$out/index.html" ] || { echo "$which wrote no report" >&2; exit 1; }
    # The probe just before </body>.
    awk -v probe="$PROBE" '/^<\/body>$/ { print probe } { print }' "$out/index.html" >"$out/probed.html"
    read -r open sort scroll usable < <(best_of "$out/probed.html")
    printf '%-8s %-9s %8s %8s %8s %9s %10s\n' "$count" "$which" "$open" "$sort" "$scroll" "$usable" \
      "$(( $(stat -c %s "$out/index.html") / 1024 ))"
  done
  rm -rf "$WORK"/out-*-"$count" "$WORK/class-$count"
done
