#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing for building and running, builds the program alone
# (no tests) into build-run, and starts wireframe-lab in ./work, the folder
# where the student's model files go. JOBS=N limits the parallel build.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages "${RUN_PACKAGES[@]}"
configure_into build-run -DWIREFRAME_TESTS=OFF
cmake --build "$ROOT/build-run" -j "$JOBS" --target wireframe-lab

mkdir -p "$ROOT/work"
[ -f "$ROOT/work/demo1.txt" ] || cp "$ROOT/data/demo1.txt" "$ROOT/work/demo1.txt"
cd "$ROOT/work"
exec "$ROOT/build-run/app/wireframe-lab" "$@"
