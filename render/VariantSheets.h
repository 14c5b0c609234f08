// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <iosfwd>
#include <optional>
#include <vector>

// The sheets a teacher hands out, one for each variant of the course, and
// the answers for the teacher: --sheets OUT --variants DIR. A variant is a
// model file *.txt in DIR (not in its subfolders), named by its file's name
// without the suffix: 3.txt is variant 3, its sheet OUT/3.pdf (SheetPage).
// OUT/answers.pdf has a page for each variant, in the order of their names
// (numbers by their value), with the model's text and its isometric
// picture (AnswerPage). A variant that the reader cannot read completely
// gets no sheet and no page; its reason is printed, and the others are
// written.
class VariantSheets {
    Q_DECLARE_TR_FUNCTIONS(VariantSheets)

public:
    struct Variant {
        // The name to open, as LocalFileName decodes it.
        QString path;
        QString name;
    };

    // Russian on every sheet, whatever the teacher's locale: the sheets are
    // for the students, whose course is in Russian.
    static QString Caption(const QString& variant);

    // The variants in the folder, in the order of the answers; nothing, and
    // why in error, when the folder cannot be searched, holds none, or two
    // variants would have one sheet.
    static std::optional<std::vector<Variant>> Find(const QString& folder, QString& error);

    // Writes the sheets and the answers into the folder, which exists, with
    // a line for each variant on out. Returns whether every variant was read
    // and every file written.
    static bool Write(const std::vector<Variant>& variants, const QString& folder, std::ostream& out);

    // The answers' file in the sheets' folder.
    static QString AnswersName() { return QStringLiteral("answers.pdf"); }
};
