// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OutputFile.h"

#include <QString>
#include <QStringList>

struct FileResult;

// The gradebook file: UTF-8 with a byte order mark (so that spreadsheets
// take it as UTF-8), fields apart by the delimiter (a comma, or the
// semicolon that spreadsheets under a Russian locale expect, or a tab) and
// quoted as RFC 4180 has it, CR LF after each row. A field that a
// spreadsheet would take for a formula (=, +, -, @, a tab or CR first) gets
// an apostrophe before it and is quoted, so that it shows as text.
// A header, the same in every language, then one row per model file, and
// one per student who handed in nothing: the student's name, variant,
// verdict and the reference's lines matched ("10 of 12"); the file's
// name, the student's folder, the lines read (empty for a file that could
// not be read), the problems in words, the line
// and column where the text the reader's problem is about begins in the
// editor and that text (ProblemInText, the invisible characters in it named
// after it), the comparison counts (empty without a reference, or when the
// file could not be read), and the warnings, each as LINE:COLUMN: TEXT, the
// places as the editor counts them, joined by "; ". The file takes its place when the
// run is over, and only if every row was written.
class CsvWriter {
public:
    static constexpr QChar kDefaultDelimiter = u',';

    explicit CsvWriter(const QString& path, QChar delimiter = kDefaultDelimiter);

    // Creates the file and writes the header; false when it cannot.
    bool Open();
    // Why, in the report's language.
    QString ErrorString() const;

    // false when the row could not be written.
    bool Write(const FileResult& result);
    // Puts the file in place; false when any of it could not be written,
    // and then no file is left.
    bool Finish();

    static QString Row(const QStringList& fields, QChar delimiter = kDefaultDelimiter);
    static QStringList Header();
    static QStringList Fields(const FileResult& result);

private:
    bool WriteText(const QString& text);

    OutputFile file_;
    QChar delimiter_;
};
