# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# render_icon(SVG OUTPUT SIZE): draws SVG into a SIZE x SIZE picture at build
# time with render-icon (packaging/render-icon.cpp), the way Qt's SVG icon
# engine draws it, so OUTPUT holds the very pixels the SVG gives at that size:
# a PNG, or raw pixels if OUTPUT ends in .rgba. Call it in the folder whose
# target uses OUTPUT.
function(render_icon svg output size)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND render-icon ${svg} ${output} ${size}
    DEPENDS render-icon ${svg}
    COMMENT "Rendering ${size}x${size} ${output}"
    VERBATIM)
endfunction()
