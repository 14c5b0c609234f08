#!/usr/bin/env bash
# Installs what is missing, builds, and starts wireframe-lab in ./work, the
# folder where the student's model files go.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages
build_into build

mkdir -p "$ROOT/work"
[ -f "$ROOT/work/demo1.txt" ] || cp "$ROOT/data/demo1.txt" "$ROOT/work/demo1.txt"
cd "$ROOT/work"
exec "$ROOT/build/app/wireframe-lab" "$@"
