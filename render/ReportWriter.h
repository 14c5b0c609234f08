// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Copies.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <vector>

struct FileResult;

// The report on standard output: a line per file, then its warnings in the
// FILE:LINE:COLUMN form that editors can jump to, and a line per student
// who handed in nothing; then the verdict of every student, and the models
// that look copied.
class ReportWriter {
    Q_DECLARE_TR_FUNCTIONS(ReportWriter)

public:
    explicit ReportWriter(std::ostream& out);

    void Write(const FileResult& result);
    // "Verdicts:", then each line indented.
    void WriteStudents(const QStringList& verdicts);
    void WriteCopies(const std::vector<Copies::Group>& copies);

    // "FILE: 6 lines; matched 5, missing 1, extra 0; problem: TEXT (line 7, column 1)"
    static QString FileLine(const FileResult& result);

private:
    std::ostream& out_;
};
