// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfTools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns what the tool wrote to standard output. Its exit code is not looked at, so a tool that
// runs but rejects the file gives little or no output rather than a test failure here.
QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // False both when the program cannot start and when it takes more than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << program.toStdString() << " did not run (poppler-utils installed?)";
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

namespace PdfTools {

QString Info(const QString& path, const QString& key)
{
    // The colon makes the key match whole: "Page" does not find the line "Pages: 3".
    const QString prefix = key + u':';
    for (const QString& line : QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path})).split(u'\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return {};
}

QString Text(const QString& path)
{
    // The last "-" sends the text to standard output, where Run collects it, instead of to a file.
    return QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
}

QList<Word> Words(const QString& path)
{
    const QString html =
        QString::fromUtf8(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                            QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    // Either a page's opening tag, which captures nothing, or a word with its four edges and its
    // text. Matching both in one pass keeps them in document order.
    static const QRegularExpression kWord(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    int page = 0;
    for (const QRegularExpressionMatch& match : kWord.globalMatch(html)) {
        // A null first capture means a page tag. Counting it before its words gives those after
        // the first tag page 1, those after the second page 2.
        if (match.captured(1).isNull()) {
            ++page;
            continue;
        }
        const QPointF from(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF to(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.push_back({match.captured(5), QRectF(from, to), page});
    }
    return words;
}

QByteArray PagePng(const QString& path, int page, int dotsPerInch)
{
    const QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    // With -singlefile the tool adds only ".png" to root, without a page number, so the name
    // opened below is known beforehand.
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"), number,
         QStringLiteral("-l"), number, QStringLiteral("-singlefile"), path, root});
    QFile png(root + QStringLiteral(".png"));
    // The bytes are read before folder goes out of scope and removes the picture.
    return png.open(QIODevice::ReadOnly) ? png.readAll() : QByteArray();
}

} // namespace PdfTools
