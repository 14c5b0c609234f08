// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EditorFile.h"

#include <QString>

#include <optional>

struct ModelFileReport;

// Where the text that the reader stumbled on lies in the editor's text, so
// the student sees the mistake itself: the word that is no number, the group
// that breaks off, or the first character after the fiftieth group.
struct ProblemInText {
    // In the editor's text, in characters.
    qsizetype start = 0;
    qsizetype length = 0;
    // As the student counts them: the editor's lines and the characters of
    // the line, from 1.
    int line = 0;
    int column = 0;
    // The offending text, on one line, at most 20 characters.
    QString excerpt;

    // "Строка 3, позиция 9: «1.5»".
    QString Description() const;
};

// The reader counts lines and bytes of the file; the editor holds the same
// text as characters, its line breaks as "\n". Nothing when the report has
// no position or it lies outside the text.
std::optional<ProblemInText> FindProblemInText(const QString& text, TextEncoding encoding,
                                               const ModelFileReport& report);
