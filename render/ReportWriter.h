// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <iosfwd>

struct FileResult;

// The report on standard output: a line per file, then its warnings in the
// FILE:LINE:COLUMN form that editors can jump to.
class ReportWriter {
    Q_DECLARE_TR_FUNCTIONS(ReportWriter)

public:
    explicit ReportWriter(std::ostream& out);

    void Write(const FileResult& result);

    // "FILE: 6 lines; matched 5, missing 1, extra 0; problem: TEXT (line 7, column 1)"
    static QString FileLine(const FileResult& result);

private:
    std::ostream& out_;
};
