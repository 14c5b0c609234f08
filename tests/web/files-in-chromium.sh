#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page's "Сравнить с эталоном...", "Сохранить рисунок..." and "Сохранить"
# in headless Chromium against what web-core-expected writes for the window
# into a temporary folder (files-in-chromium.mjs).
#   files-in-chromium.sh EXPECTED_TOOL PAGE.html REFERENCE MODEL...
# Exits with 77 (skipped) when Debian's Chromium is not installed.
set -euo pipefail
tool="$1" page="$2" reference="$3"
shift 3
chromium=/usr/bin/chromium
[ -x "$chromium" ] || { echo "no $chromium to show the page in (apt-get install chromium)"; exit 77; }
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir "$out/expected" "$out/profile"
"$tool" files "$out/expected" "$reference" "$@"
HOME="$out" XDG_CONFIG_HOME="$out/.config" XDG_CACHE_HOME="$out/.cache" \
  node "$here/files-in-chromium.mjs" "$chromium" "$page" "$out/profile" "$out/expected" "$reference" "$@"
