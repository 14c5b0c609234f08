#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page's "Модель в пространстве" in headless Chromium against the
# window's pictures after the same gestures (space-in-chromium.mjs).
#   space-in-chromium.sh EXPECTED_TOOL PAGE.html MODEL
# Exits with 77 (skipped) when Debian's Chromium is not installed.
set -euo pipefail
tool="$1" page="$2" model="$3"
source "$(dirname "$0")/in-chromium.sh"
mkdir "$out/expected"
in_chromium space-in-chromium.mjs "$page" "$out/profile" "$tool" "$out/expected" "$model"
