// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

struct FileResult;

// Models of different students that look copied, a remark for the teacher
// and no verdict: the same file (a symbolic or hard link to a classmate's),
// the same text once white space and the numbers N are set aside, or the
// same mistakes: the same lines that are not in the reference, or the same
// reader problem at the same text. Two students who typed a correct model
// on their own share no mistakes and hardly ever the order and direction of
// every line, so matching the reference alone is no sign of a copy; two
// identical texts are listed even when they are correct.
class Copies {
    Q_DECLARE_TR_FUNCTIONS(Copies)

public:
    struct Group {
        // The students' names, in the order of their rows.
        QStringList students;
        // What they share, in words.
        QString what;
    };

    static std::vector<Group> Find(const std::vector<FileResult>& results);

    // "same models: Иванов, Петров (all 12 lines and the error in line 5
    // match)".
    static QString Text(const Group& group);

    // The words of the text with each group's first word (its number N)
    // left out, one space between them.
    static QString NormalisedText(const QString& text);
};
