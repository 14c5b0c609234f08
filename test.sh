#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing for building and testing, checks the format of
# every source, builds, and runs every test: the plain build, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, a short fuzzing run
# of the model file reader, the editor's file decoding and the checks of a
# model's text, the licence check, and the Debian package check. JOBS=N
# limits the parallel build.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
# No test talks to a D-Bus session bus. Without one, libdbus leaks the
# memory of its failed connection, which LeakSanitizer reports in the tests
# under a real X server.
export DBUS_SESSION_BUS_ADDRESS=disabled:

echo "== format (the project's .clang-format)"
(cd "$ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)

# The tests write only into temporary folders of their own: they run with a
# home folder that must stay empty.
EMPTY_HOME="$(mktemp -d)"
trap 'rm -rf "$EMPTY_HOME"' EXIT
# run_tests BUILD_FOLDER: every test of the build.
run_tests() {
  env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$EMPTY_HOME" \
    ctest --test-dir "$ROOT/$1" --output-on-failure -j "$JOBS"
  local written
  written="$(cd "$EMPTY_HOME" && find . -mindepth 1)"
  [ -z "$written" ] || { echo "the tests of $1 wrote into the home folder:"$'\n'"$written" >&2; return 1; }
}

echo "== build and test"
build_into build -DWIREFRAME_WERROR=ON
# For editors and language servers, at the top of the tree (git ignores it).
ln -sfn build/compile_commands.json "$ROOT/compile_commands.json"
run_tests build

echo "== the page in a browser (WebAssembly), build-web/wireframe-lab.html"
"$ROOT/scripts/build-web.sh"

echo "== build and test with sanitizers"
# The page and the report's viewer are WebAssembly, which the plain build tested.
build_into build-asan -DWIREFRAME_WERROR=ON -DWIREFRAME_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DWIREFRAME_WEB=OFF
run_tests build-asan

echo "== fuzz the model file reader, the editor's file decoding and the text checks"
"$ROOT/scripts/fuzz.sh"

echo "== licences (REUSE)"
(cd "$ROOT" && reuse lint)

echo "== Debian package"
"$ROOT/scripts/check-package.sh" "$ROOT/build"
