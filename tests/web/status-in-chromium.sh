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
source "$(dirname "$0")/in-chromium.sh"
"$tool" reader "$out/expected.json"
in_chromium status-in-chromium.mjs "$page" "$out/profile" "$out/expected.json"
