// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InvisibleCharacters.h"
#include "ModelTextChecks.h"
#include "RemarkList.h"

#include <QList>
#include <QString>

#include <vector>

// TextRemark for Qt's strings: a remark of ModelTextChecks on the editor's
// text, placed and worded for the window's list under the editor, where a
// click selects its text.
struct RemarkInText {
    // The text it is about, in the editor's text, in characters (QChar).
    qsizetype start = 0;
    qsizetype length = 0;
    // As the student counts them: the editor's line and the character in
    // it, from 1.
    int line = 0;
    int column = 0;
    // For the student, starting with the line: "Строка 4: 6 чисел вместо 7",
    // "Строка 5: координата 120 вне 0..100 (линия 3)".
    QString text;
    // Its kind and numbers, for wireframe-render's own words.
    ModelTextChecks::Remark remark;
    // Invisible characters among the words of a line with other than seven
    // numbers, which the text names: they are why the count is not what the
    // student sees.
    QList<InvisibleCharacters::Kind> invisible;
};

// The remarks on the editor's text (lines separated by "\n"), in the order
// of the text; linear in its length, for the window to run as the student
// types.
std::vector<RemarkInText> FindRemarksInText(const QString& editorText);

// How long after the last change the window checks the text again.
inline constexpr int kRemarksCheckDelayMs = RemarkList::kCheckDelayMs;

// The window's list of them (RemarkList): how many of that many are shown,
// and the last row that counts the rest, empty when all are shown.
qsizetype ShownRemarks(std::size_t remarks);
QString RemarksLastRow(std::size_t remarks);

// "1 число", "3 числа", "6 чисел".
QString RussianNumbers(int count);
