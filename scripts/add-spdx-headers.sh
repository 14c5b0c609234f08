#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Adds the SPDX copyright and licence lines, in the file's own comment
# syntax, to every source, script, CMake, desktop entry, manual page and
# icon file that has none. Files that cannot carry a comment (the models
# the reader reads, pictures, manual pages that only link to another, the
# Debian packaging's own fields) get theirs from .reuse/dep5, and this
# script leaves them alone. Running it again changes nothing.
#   scripts/add-spdx-headers.sh [FILE...]
# Without FILE, every file git knows in the repository.
set -euo pipefail
# The SPDX lines below are data, not this file's own.
# REUSE-IgnoreStart

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
COPYRIGHT="SPDX-FileCopyrightText: wireframe-lab developers"
LICENSE="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment syntax of a file, or "none" for the files left to .reuse/dep5.
comment_style() {
  local file="$1"
  case "$file" in
    LICENSES/* | */LICENSES/* | .reuse/* | */.reuse/*) echo none ;;
    *.cpp | *.h) echo c ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.desktop | *.sh) echo hash ;;
    *.svg | *.qrc | *.xml) echo xml ;;
    # A page that is only a link to another (.so) must stay one line.
    *.[1-8]) if head -n 1 -- "$file" | grep -q '^\.so '; then echo none; else echo roff; fi ;;
    *) if [ "$(head -c 2 -- "$file")" = '#!' ]; then echo hash; else echo none; fi ;;
  esac
}

has_header() {
  head -n 20 -- "$1" | grep -q 'SPDX-License-Identifier:'
}

# add_header FILE STYLE: writes the header in place, keeping the file's
# mode, its line ends, and a first line that must stay first (#!, <?xml,
# roff's coding line). A blank line follows it, except in XML, where it
# would be text, and in roff, where it would be space on the page.
add_header() {
  local file="$1" style="$2" first eol="" keep=0 tmp
  first="$(head -n 1 -- "$file")"
  [ "${first%$'\r'}" != "$first" ] && eol=$'\r'
  case "$style" in
    c) header="// $COPYRIGHT$eol"$'\n'"// $LICENSE$eol"$'\n'"$eol"$'\n' ;;
    hash)
      header="# $COPYRIGHT$eol"$'\n'"# $LICENSE$eol"$'\n'"$eol"$'\n'
      case "$first" in '#!'*) keep=1 ;; esac
      ;;
    xml)
      header="<!-- $COPYRIGHT -->$eol"$'\n'"<!-- $LICENSE -->$eol"$'\n'
      case "$first" in '<?xml'*) keep=1 ;; esac
      ;;
    roff)
      header=".\\\" $COPYRIGHT$eol"$'\n'".\\\" $LICENSE$eol"$'\n'
      case "$first" in *'coding:'*) keep=1 ;; esac
      ;;
  esac
  tmp="$(mktemp)"
  {
    [ "$keep" -eq 1 ] && head -n 1 -- "$file"
    printf '%s' "$header"
    tail -n +$((keep + 1)) -- "$file"
  } >"$tmp"
  cat "$tmp" >"$file" # keeps the file's mode
  rm -f "$tmp"
}

if [ $# -gt 0 ]; then
  files=("$@")
else
  cd "$ROOT"
  mapfile -d '' files < <(git ls-files -z)
fi

added=0
for file in "${files[@]}"; do
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  style="$(comment_style "$file")"
  [ "$style" != none ] || continue
  has_header "$file" && continue
  add_header "$file" "$style"
  echo "added: $file"
  added=$((added + 1))
done
echo "add-spdx-headers: headers added to $added files"
# REUSE-IgnoreEnd
