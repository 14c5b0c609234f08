#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page's "Модель в пространстве" in headless Chromium against the
# window's pictures after the same gestures (space-in-chromium.mjs).
#   space-in-chromium.sh EXPECTED_TOOL PAGE.html MODEL
# Exits with 77 (skipped) when Debian's Chromium is not installed.
set -euo pipefail
tool="$1" page="$2" model="$3"
chromium=/usr/bin/chromium
[ -x "$chromium" ] || { echo "no $chromium to show the page in (apt-get install chromium)"; exit 77; }
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir "$out/expected" "$out/profile"
# The browser keeps its settings and caches in the profile and in the home
# folder's XDG folders: all of them in the temporary folder.
HOME="$out" XDG_CONFIG_HOME="$out/.config" XDG_CACHE_HOME="$out/.cache" \
  node "$here/space-in-chromium.mjs" "$chromium" "$page" "$out/profile" "$tool" "$out/expected" "$model"
