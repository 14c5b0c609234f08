#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for.
class RenderOptions {
public:
    // The program's three views, or all three side by side on one sheet.
    enum class View { Orto, Iso, Dim, All };

    QStringList files;
    QString outputFolder = QStringLiteral(".");
    View view = View::Orto;
    bool svg = false;
    bool pdf = false;
    QString reference;
    QString csv;
    bool help = false;

    // arguments[0] is the program name. On bad usage returns nothing and
    // says why in error.
    static std::optional<RenderOptions> Parse(const QStringList& arguments, QString& error);

    static QString HelpText();
    // The file name "-": the model comes from standard input.
    static bool IsStandardInput(const QString& file) { return file == u'-'; }
    // The name used in output file names: orto, iso, dim or all.
    static QString ViewName(View view);
};
