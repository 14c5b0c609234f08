# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# render_icon(SVG PNG SIZE): draws SVG into a SIZE x SIZE PNG at build time
# with render-icon (packaging/render-icon.cpp), the way Qt's SVG icon engine
# draws it, so the PNG holds the very pixels the SVG gives at that size. Call
# it in the folder whose target uses PNG.
function(render_icon svg png size)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND render-icon ${svg} ${png} ${size}
    DEPENDS render-icon ${svg}
    COMMENT "Rendering ${size}x${size} ${png}"
    VERBATIM)
endfunction()
