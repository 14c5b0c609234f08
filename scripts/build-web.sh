#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the page's core, model/ and picture/ with the page's entry points
# (web/), to WebAssembly with Debian's Emscripten into build-web/ (or the
# folder given): build-web/web/wireframe-lab-core.js is the loader of its
# module, wireframe-lab-core.wasm beside it, and build-web/wireframe-lab.html
# the page with both inlined. Installs Emscripten when it is missing. JOBS=N
# limits the parallel build.
#   scripts/build-web.sh [FOLDER]
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_missing_packages "${WEB_PACKAGES[@]}"

BUILD="${1:-$ROOT/build-web}"
# Emscripten's optimiser runs under node and needs Debian's node modules,
# which a node from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

emcmake cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DWIREFRAME_WERROR=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS"
