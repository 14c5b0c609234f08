#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page's status strip and "Замечания" in headless Chromium against what
# the window tells of the same files, which web-core-expected writes into a
# temporary folder (status-in-chromium.mjs).
#   status-in-chromium.sh EXPECTED_TOOL PAGE.html
# Exits with 77 (skipped) when Debian's Chromium is not installed.
set -euo pipefail
tool="$1" page="$2"
chromium=/usr/bin/chromium
[ -x "$chromium" ] || { echo "no $chromium to show the page in (apt-get install chromium)"; exit 77; }
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir "$out/profile"
"$tool" reader "$out/expected.json"
# The browser keeps its settings and caches in the profile and in the home
# folder's XDG folders: all of them in the temporary folder.
HOME="$out" XDG_CONFIG_HOME="$out/.config" XDG_CACHE_HOME="$out/.cache" \
  node "$here/status-in-chromium.mjs" "$chromium" "$page" "$out/profile" "$out/expected.json"
