// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileResult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class Roster;
class Variants;
struct ModelSource;

// Who handed in what. Each model file gets its student: with a roster, the
// roster's student whose folder holds it (the folder, or one below it; a
// roster folder that is no folder below a searched one names the only
// folder whose path ends with it, such as group1/ivanov for ivanov);
// without, the folder it was found in below a searched folder, or the file
// itself when it lies in a searched folder or was named on the command
// line. Each student gets the
// reference their models are compared with: the one for everybody, or
// their variant's.
//
// The students who handed in nothing get rows of their own: every roster
// student whose folder holds no model file, or who has no folder; and,
// without a roster, every folder below a searched folder that holds no
// model file, at the depth below it where most model files lie (so that
// class/ivanov/ stands beside class/petrov/cube.txt, and
// class/group1/ivanov/ beside class/group1/petrov/cube.txt, while an empty
// class/petrov/drafts/ is the student's own business).
class Submissions {
    Q_DECLARE_TR_FUNCTIONS(Submissions)

public:
    // arguments: the files and folders the command line names. messages
    // gets a line for each roster row that names an unknown folder or
    // variant. Returns the rows of the students who handed in nothing.
    static std::vector<FileResult> Assign(std::vector<ModelSource>& sources, const QStringList& arguments,
                                          const Roster* roster, const Variants* variants, QStringList& messages);

    // What a folder holds instead of a model file, in words: "empty
    // folder", "only cube.docx", "only a.docx, b/, c.pdf and 2 more".
    static QString Contents(const QByteArray& folder);
};
