#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page in headless Chromium against the window's pictures, which
# web-core-expected writes into a temporary folder (page-in-chromium.mjs).
#   page-in-chromium.sh EXPECTED_TOOL PAGE.html MODEL...
# Exits with 77 (skipped) when Debian's Chromium is not installed.
set -euo pipefail
tool="$1" page="$2"
shift 2
chromium=/usr/bin/chromium
[ -x "$chromium" ] || { echo "no $chromium to show the page in (apt-get install chromium)"; exit 77; }
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir "$out/expected" "$out/profile"
"$tool" pictures "$out/expected" "$@"
# The browser keeps its settings and caches in the profile and in the home
# folder's XDG folders: all of them in the temporary folder.
HOME="$out" XDG_CONFIG_HOME="$out/.config" XDG_CACHE_HOME="$out/.cache" \
  node "$here/page-in-chromium.mjs" "$chromium" "$page" "$out/profile" "$out/expected" "$@"
