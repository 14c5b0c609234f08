# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the page's Chromium tests share, sourced by each: Debian's Chromium
# or exit 77 (skipped); a temporary folder $out, removed on exit, with the
# browser's profile in $out/profile; and
#   in_chromium SCRIPT.mjs ARG...
# which runs the script under node as `SCRIPT.mjs CHROMIUM ARG...`, the
# browser's settings and caches (in the profile and in the home folder's XDG
# folders) all in the temporary folder.
chromium=/usr/bin/chromium
[ -x "$chromium" ] || { echo "no $chromium to show the page in (apt-get install chromium)"; exit 77; }
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
mkdir "$out/profile"
in_chromium() {
  local script="$1"
  shift
  HOME="$out" XDG_CONFIG_HOME="$out/.config" XDG_CACHE_HOME="$out/.cache" node "$here/$script" "$chromium" "$@"
}
