# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page in one file: the template with its style, the core (the
# WebAssembly module inlined in its loader) and the page's script put in.
#   cmake -DTEMPLATE=... -DSTYLE=... -DCORE=... -DSCRIPT=... -DOUTPUT=... -P InlinePage.cmake
file(READ ${STYLE} PAGE_STYLE)
file(READ ${CORE} CORE_SCRIPT)
file(READ ${SCRIPT} PAGE_SCRIPT)
# A script ends at the first "</script", wherever it stands.
foreach(part CORE_SCRIPT PAGE_SCRIPT)
  string(FIND "${${part}}" "</script" inside)
  if(NOT inside EQUAL -1)
    message(FATAL_ERROR "${part} holds </script, which would end it in the page")
  endif()
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
