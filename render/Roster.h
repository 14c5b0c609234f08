// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The class list a teacher keeps in a spreadsheet, saved as CSV: a header
// row naming the columns папка (the student's folder, relative to the
// searched folder), студент (the name to show) and вариант (the variant's
// reference), in any order, case and surrounding spaces, other columns
// left alone; then a row per student. UTF-8 with or without a byte order
// mark (text that is not UTF-8 is read as Windows-1251, as older
// spreadsheets save it), fields separated by "," or ";", whichever the
// header uses more, quoted as RFC 4180 has it, lines ended by LF or CR LF.
// Empty rows are left out.
class Roster {
    Q_DECLARE_TR_FUNCTIONS(Roster)

public:
    // A student's row.
    struct Row {
        // Its row in the spreadsheet, counted from 1.
        int row = 0;
        // With "/" between folders, no "/" at either end.
        QString folder;
        QString name;
        QString variant;
        // Why the row cannot be used as it is, in words; empty when it can.
        QString problem;
    };

    std::vector<Row> students;
    bool hasVariants = false;

    // Nothing, and error says why, when the text has no header with the
    // columns папка and студент.
    static std::optional<Roster> Parse(const QByteArray& bytes, QString& error);

    // The fields of each record, for a text already decoded.
    static std::vector<QStringList> Records(const QString& text, QChar delimiter);
    // "," or ";": the one the first line has more of outside quotes.
    static QChar Delimiter(const QString& text);
    // A folder as the roster gives it, as the run names folders: "\" taken
    // as "/", no "/" at either end or twice, no "." and no spaces around
    // the names.
    static QString FolderName(const QString& field);
};
