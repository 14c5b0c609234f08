// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

struct ModelSource;

// Gives every model file of a run pictures of its own, the same every time
// for the same class, whatever the order in which the files are drawn.
// Names are compared without regard to case, so that they stay apart on a
// memory stick or a Windows share as well:
// - when files of two groups (two searched folders, or the folders of files
//   named on the command line) would meet, every file of those groups keeps
//   the group's folder name above its own: group-a/ivanov/cube-orto.png
//   and group-b/ivanov/cube-orto.png;
// - files that would still meet, such as cube.txt beside cube.TXT, are
//   taken in the order of their names' bytes: the first keeps the name, the
//   next ones get ~2, ~3... after the stem: cube-orto.png, cube~2-orto.png.
namespace PictureNames {

void Assign(std::vector<ModelSource>& sources);

} // namespace PictureNames
