#!/bin/sh
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs scripts/add-spdx-headers.sh on one file of each kind and compares the
# results with the expected bytes: the header in the file's comment syntax,
# after a first line that must stay first; a model file and a file that
# already has a header or a manual page link unchanged; then a second run that changes nothing.
#   add-spdx-headers-test.sh SCRIPT
set -eu
# The SPDX lines below are data, not this file's own.
# REUSE-IgnoreStart
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
mkdir given expected

C='SPDX-FileCopyrightText: wireframe-lab developers'
L='SPDX-License-Identifier: GPL-3.0-or-later'

printf '#include "A.h"\n' >given/A.cpp
printf '// %s\n// %s\n\n#include "A.h"\n' "$C" "$L" >expected/A.cpp

printf '#pragma once\r\nint a;\r\n' >given/Crlf.h
printf '// %s\r\n// %s\r\n\r\n#pragma once\r\nint a;\r\n' "$C" "$L" >expected/Crlf.h

printf '#!/bin/sh\n# Starts it.\nexec true\n' >given/launcher.in
printf '#!/bin/sh\n# %s\n# %s\n\n# Starts it.\nexec true\n' "$C" "$L" >expected/launcher.in
chmod +x given/launcher.in

printf 'add_library(a a.cpp)\n' >given/CMakeLists.txt
printf '# %s\n# %s\n\nadd_library(a a.cpp)\n' "$C" "$L" >expected/CMakeLists.txt

printf '<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg"/>\n' >given/icon.svg
printf '<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s -->\n<!-- %s -->\n<svg xmlns="http://www.w3.org/2000/svg"/>\n' "$C" "$L" >expected/icon.svg

printf '[Desktop Entry]\nType=Application\nName=A\nExec=a\n' >given/a.desktop
printf '# %s\n# %s\n\n[Desktop Entry]\nType=Application\nName=A\nExec=a\n' "$C" "$L" >expected/a.desktop

printf '.\\" -*- coding: UTF-8 -*-\n.TH A 1\n' >given/a.1
printf '.\\" -*- coding: UTF-8 -*-\n.\\" %s\n.\\" %s\n.TH A 1\n' "$C" "$L" >expected/a.1

# Read as a model, byte for byte: no comment goes in.
printf ' 0 40 10  0  0 10  0\r\n' >given/demo1.txt
cp given/demo1.txt expected/demo1.txt

# A manual page that is only a link stays one line.
printf '.so man1/a.1\n' >given/b.1
cp given/b.1 expected/b.1

printf '// SPDX-FileCopyrightText: someone else\n// SPDX-License-Identifier: MIT\nint b;\n' >given/B.cpp
cp given/B.cpp expected/B.cpp

"$script" given/* >first-run
for file in expected/*; do
    name=${file#expected/}
    cmp -s "$file" "given/$name" || {
        echo "add-spdx-headers: $name differs from what was expected:" >&2
        diff "$file" "given/$name" >&2 || true
        exit 1
    }
done
[ -x given/launcher.in ] || { echo "add-spdx-headers: the launcher lost its execute bit" >&2; exit 1; }
grep -qx 'add-spdx-headers: headers added to 7 files' first-run || { cat first-run >&2; exit 1; }

"$script" given/* >second-run
grep -qx 'add-spdx-headers: headers added to 0 files' second-run || {
    echo "add-spdx-headers: the second run changed files:" >&2
    cat second-run >&2
    exit 1
}
# REUSE-IgnoreEnd
