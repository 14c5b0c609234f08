# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page in one file: the template with its style, the core (the
# WebAssembly module inlined in its loader) and the page's scripts put in,
# one after the other in the order given (separated by |).
# The picture's font goes into the style as a data: address.
#   cmake -DTEMPLATE=... -DSTYLE=... -DCORE=... -DSCRIPTS=a.js|b.js -DFONT=font.woff2 -DOUTPUT=... -P InlinePage.cmake
file(READ ${STYLE} PAGE_STYLE)
file(READ ${FONT} font HEX)
string(LENGTH "${font}" hex_length)
set(PICTURE_FONT "")
set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
# Base64, three bytes (six hex digits) at a time.
foreach(at RANGE 0 ${hex_length} 6)
  string(SUBSTRING "${font}" ${at} 6 group)
  string(LENGTH "${group}" digits)
  if(digits EQUAL 0)
    break()
  endif()
  string(SUBSTRING "${group}000000" 0 6 padded)
  math(EXPR value "0x${padded}")
  foreach(shift 18 12 6 0)
    math(EXPR index "(${value} >> ${shift}) & 63")
    string(SUBSTRING "${alphabet}" ${index} 1 letter)
    string(APPEND PICTURE_FONT "${letter}")
  endforeach()
  if(digits EQUAL 2)
    string(REGEX REPLACE "..$" "==" PICTURE_FONT "${PICTURE_FONT}")
  elseif(digits EQUAL 4)
    string(REGEX REPLACE ".$" "=" PICTURE_FONT "${PICTURE_FONT}")
  endif()
endforeach()
file(READ ${CORE} CORE_SCRIPT)
string(REPLACE "|" ";" scripts "${SCRIPTS}")
set(PAGE_SCRIPT "")
foreach(script ${scripts})
  file(READ ${script} text)
  string(APPEND PAGE_SCRIPT "${text}")
endforeach()
# A script ends at the first "</script", wherever it stands.
foreach(part CORE_SCRIPT PAGE_SCRIPT)
  string(FIND "${${part}}" "</script" inside)
  if(NOT inside EQUAL -1)
    message(FATAL_ERROR "${part} holds </script, which would end it in the page")
  endif()
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
