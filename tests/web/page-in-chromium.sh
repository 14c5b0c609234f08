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
source "$(dirname "$0")/in-chromium.sh"
mkdir "$out/expected"
"$tool" pictures "$out/expected" "$@"
in_chromium page-in-chromium.mjs "$page" "$out/profile" "$out/expected" "$@"
