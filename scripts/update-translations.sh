#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the translation sources of wireframe-render up to date with the
# texts in its code: new texts are added untranslated, texts gone from the
# code are dropped. Translate them with Qt Linguist or in the file;
# the build compiles them (render/CMakeLists.txt).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
LUPDATE="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
cd "$ROOT"
for ts in render/translations/wireframe-render_*.ts; do
  "$LUPDATE" -silent -locations none -no-obsolete render files/ErrorTexts.h files/InvisibleCharacters.cpp -ts "$ts"
done
