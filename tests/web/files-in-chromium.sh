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
source "$(dirname "$0")/in-chromium.sh"
mkdir "$out/expected"
"$tool" files "$out/expected" "$reference" "$@"
in_chromium files-in-chromium.mjs "$page" "$out/profile" "$out/expected" "$reference" "$@"
