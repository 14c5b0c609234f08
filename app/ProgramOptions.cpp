// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramOptions.h"

#include <QCommandLineParser>

ProgramOptions::Answer ProgramOptions::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own single-dash options (-platform, -reverse, -style) must not be
    // read as bundles of short options: -reverse holds a "v".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});
    // Unknown options make parse() return false, yet the known ones are
    // still taken; those unknown ones are for Qt or ignored.
    (void)parser.parse(arguments);
    if (parser.isSet(help))
        return Answer::Help;
    if (parser.isSet(version))
        return Answer::Version;
    return Answer::StartWindow;
}

QString ProgramOptions::HelpText()
{
    return QStringLiteral(R"(Usage: wireframe-lab [options]

Laboratory work No. 1 "Каркасная трехмерная модель" of a descriptive
geometry course: the student types a solid as up to 50 straight lines,
seven integers a line (N Xn Yn Zn Xk Yk Zk), and the window draws it as an
orthogonal three-view drawing, an isometric or a dimetric view.

The window works in the current folder: a model saved without a name goes
to noname.txt there, and Demo shows demo1.txt from there. Started from the
desktop menu, wireframe-lab-launcher runs it in ~/wireframe-lab with a copy
of demo1.txt.

Options:
  -h, --help     Show this text.
  -v, --version  Show the version.

Other arguments go to Qt (such as -platform or -style); the window ignores
any it does not know.
)");
}

QString ProgramOptions::VersionText()
{
    return QStringLiteral("wireframe-lab " WIREFRAME_VERSION "\n");
}
