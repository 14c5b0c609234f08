# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The arrows between the code's folders, as README.md draws them between
# "<!-- layers -->" and "<!-- /layers -->" (a line "FROM → TO, TO..." for each
# folder), against the #include lines of the sources: an include of a header
# of another folder is an arrow from the one to the other. Fails on an arrow
# the code has and the README does not, or the other way round.
#   cmake -DSOURCE_DIR=... -P check-layers.cmake
set(folders model text picture picture_qt files ui output app render web)

# Where each header lives.
foreach(folder IN LISTS folders)
  file(GLOB headers RELATIVE ${SOURCE_DIR}/${folder} ${SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    set(home_${header} ${folder})
  endforeach()
endforeach()

# The arrows of the code.
set(code_arrows)
foreach(folder IN LISTS folders)
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(DEFINED home_${header} AND NOT home_${header} STREQUAL folder)
        list(APPEND code_arrows "${folder} → ${home_${header}}")
      endif()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES code_arrows)
list(SORT code_arrows)

# The arrows of the README.
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "<!-- layers -->" begin)
string(FIND "${readme}" "<!-- /layers -->" end)
if(begin EQUAL -1 OR end EQUAL -1)
  message(FATAL_ERROR "README.md has no drawing of the layers between <!-- layers --> and <!-- /layers -->")
endif()
math(EXPR length "${end} - ${begin}")
string(SUBSTRING "${readme}" ${begin} ${length} drawing)
string(REPLACE "\n" ";" lines "${drawing}")
set(readme_arrows)
foreach(line IN LISTS lines)
  if(line MATCHES "^([a-z_]+) +→ +(.+)$")
    set(from ${CMAKE_MATCH_1})
    string(REPLACE "," ";" targets "${CMAKE_MATCH_2}")
    foreach(to IN LISTS targets)
      string(STRIP "${to}" to)
      if(NOT to STREQUAL "nothing")
        list(APPEND readme_arrows "${from} → ${to}")
      endif()
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES readme_arrows)
list(SORT readme_arrows)

set(missing ${code_arrows})
list(REMOVE_ITEM missing ${readme_arrows})
set(untrue ${readme_arrows})
list(REMOVE_ITEM untrue ${code_arrows})
if(missing OR untrue)
  string(REPLACE ";" "\n  " missing "${missing}")
  string(REPLACE ";" "\n  " untrue "${untrue}")
  message(FATAL_ERROR "README.md's layers and the includes differ.\n"
    "Arrows in the code but not in README.md:\n  ${missing}\n"
    "Arrows in README.md but not in the code:\n  ${untrue}")
endif()
message(STATUS "README.md's layers agree with the includes")
