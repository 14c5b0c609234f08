#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A class's report by wireframe-render --html in headless Chromium, its
# model viewer clicked open (report-in-chromium.mjs).
#   report-in-chromium.sh WIREFRAME_RENDER EXPECTED_TOOL
# Exits with 77 (skipped) when Debian's Chromium is not installed.
set -euo pipefail
render="$1" tool="$2"
source "$(dirname "$0")/in-chromium.sh"
mkdir -p "$out/class/Иванов" "$out/class/Петров"
printf '1 0 0 0 40 0 0\n2 40 0 0 40 40 0\n3 40 40 0 0 40 0\n4 0 0 0 0 0 40\n' > "$out/class/Иванов/cube.txt"
printf '1 0 0 0 10 0 0\n2 10 0 0 10 10 30\n' > "$out/class/Петров/cube.txt"
# Finds problems in the class (exit status 1) or none (0).
"$render" --html -o "$out/report" "$out/class" > "$out/render.log" 2>&1 || [ $? -eq 1 ] ||
  { cat "$out/render.log"; exit 1; }
in_chromium report-in-chromium.mjs "$out/report/index.html" "$out/profile" "$tool" "$out" "$out/class"
