// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

struct FileResult;

// The mark a teacher gives. A model file is passed when it reads without a
// problem and, where a reference applies, has every line of it and no other;
// otherwise not passed, with the reasons in plain words. A student with
// several model files has a row for each and passes when one of them passes.
class Verdict {
    Q_DECLARE_TR_FUNCTIONS(Verdict)

public:
    // Fills passed and verdict of every row.
    static void Judge(std::vector<FileResult>& results);

    // "missing 2 lines, 1 extra", "error in line 4", "empty model";
    // nothing for a model that passes.
    static QStringList Reasons(const FileResult& result);
    // "passed", "not passed: error in line 4", "not handed in (only
    // cube.docx)", "not judged: unknown variant 7".
    static QString Text(const FileResult& result);
    // "10 of 12": the reference's lines the model has; empty without a
    // comparison.
    static QString MatchedOf(const FileResult& result);

    // One line per student, in the order of their first row: "Иванов,
    // variant 3: passed", with the file that passed when there are several.
    static QStringList Students(const std::vector<FileResult>& results);
};
