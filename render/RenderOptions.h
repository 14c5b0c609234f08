// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for.
class RenderOptions {
    Q_DECLARE_TR_FUNCTIONS(RenderOptions)

public:
    // The program's three views, or all three side by side on one sheet.
    enum class View { Orto, Iso, Dim, All };

    // The largest --scale: a sheet 8 times the size is 15,232 pixels wide.
    static constexpr double kMaxScale = 8;

    // Model files, folders to search for them, "-" for standard input.
    QStringList files;
    QString outputFolder = QStringLiteral(".");
    View view = View::Orto;
    bool svg = false;
    bool pdf = false;
    QString reference;
    // A folder of references, one per variant, and the class list that
    // says each student's folder and variant.
    QString variants;
    QString roster;
    QString csv;
    // Between the gradebook's fields: a comma, a semicolon or a tab.
    QChar csvDelimiter = u',';
    // index.html in the output folder.
    bool html = false;
    // Files drawn at once; 0: one for each core.
    int jobs = 0;
    // Device pixels per pixel of the pictures.
    double scale = 1;
    // --sheets: the sheets of the variants go into this folder; a run of
    // its own.
    QString sheets;
    bool help = false;
    bool version = false;

    // arguments[0] is the program name. On bad usage returns nothing and
    // says why in error.
    static std::optional<RenderOptions> Parse(const QStringList& arguments, QString& error);

    static QString HelpText();
    // "wireframe-render 2.10".
    static QString VersionText();
    // The file name "-": the model comes from standard input.
    static bool IsStandardInput(const QString& file) { return file == u'-'; }
    // The name used in output file names: orto, iso, dim or all.
    static QString ViewName(View view);
};
