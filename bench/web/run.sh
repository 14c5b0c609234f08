#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page in headless Chromium beside a plain page that draws the same
# lines with the canvas's lineTo (page_timing.mjs says what is measured):
# RUNS loads of each (default 9), KEYS keystrokes in each of up to three
# loads (default 200). Uses build-web/wireframe-lab.html as it is
# (scripts/build-web.sh builds it), or the folder in BUILD_WEB.
#   bench/web/run.sh [RUNS] [KEYS]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD_WEB="${BUILD_WEB:-$ROOT/build-web}"
RUNS="${1:-9}"
KEYS="${2:-200}"
CHROMIUM="${CHROMIUM:-/usr/bin/chromium}"
page="$BUILD_WEB/wireframe-lab.html"
core="$BUILD_WEB/web/wireframe-lab-core.js"
[ -f "$page" ] && [ -f "$core" ] || { echo "no $page: build it with scripts/build-web.sh" >&2; exit 1; }
[ $((KEYS % 2)) -eq 0 ] || { echo "KEYS must be even: each digit typed is taken back" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# The browser's settings and caches in the temporary folder too.
HOME="$WORK" XDG_CONFIG_HOME="$WORK/.config" XDG_CACHE_HOME="$WORK/.cache" \
  node --no-experimental-fetch "$ROOT/bench/web/page_timing.mjs" "$CHROMIUM" "$page" "$core" "$WORK" "$RUNS" "$KEYS"
