#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page's WebAssembly core gives the native build's results: what
# web-core-expected writes into a temporary folder, checked under node.
#   core-under-node.sh EXPECTED_TOOL CORE.js reader
#   core-under-node.sh EXPECTED_TOOL CORE.js pictures MODEL...
set -euo pipefail
tool="$1" core="$2" mode="$3"
shift 3
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Debian's Emscripten loads its module with fetch where node has it, which
# node's fetch does not do for a file.
node_options=(--no-experimental-fetch)
if [ "$mode" = reader ]; then
  "$tool" reader "$out/expected.json"
  node "${node_options[@]}" "$here/core-under-node.mjs" "$core" reader "$out/expected.json"
else
  "$tool" pictures "$out" "$@"
  node "${node_options[@]}" "$here/core-under-node.mjs" "$core" pictures "$out" "$@"
fi
