# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page in one file: the template with its styles, the core (its
# WebAssembly module as base64 text, the script that starts it, and its
# loader), the picture's font (as base64 text, for a data: address in the
# style) and the page's scripts put in, one after the other in the order
# given (separated by |).
#   cmake -DTEMPLATE=... -DSTYLE=a.css|b.css -DCORE=loader.js -DMODULE=module.wasm.b64 -DSTART=CoreModule.js
#     -DFONT=font.woff2.b64 -DSCRIPTS=a.js|b.js -DOUTPUT=... -P InlinePage.cmake
# The files of a |-separated list, one after the other, in the variable.
function(read_all variable files)
  string(REPLACE "|" ";" files "${files}")
  set(all "")
  foreach(file ${files})
    file(READ ${file} text)
    string(APPEND all "${text}")
  endforeach()
  set(${variable} "${all}" PARENT_SCOPE)
endfunction()

read_all(PAGE_STYLE "${STYLE}")
file(READ ${FONT} PICTURE_FONT)
file(READ ${CORE} CORE_SCRIPT)
file(READ ${MODULE} CORE_MODULE)
file(READ ${START} CORE_START)
read_all(PAGE_SCRIPT "${SCRIPTS}")
# A script ends at the first "</script", wherever it stands.
foreach(part CORE_MODULE PICTURE_FONT CORE_START CORE_SCRIPT PAGE_SCRIPT)
  string(FIND "${${part}}" "</script" inside)
  if(NOT inside EQUAL -1)
    message(FATAL_ERROR "${part} holds </script, which would end it in the page")
  endif()
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
