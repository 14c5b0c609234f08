// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputPluginLoader.h"

#include "CommandError.h"
#include "FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The text of the error LoadFrom throws for these folders.
std::string LoadError(const QStringList& folders)
{
    // The reference LoadFrom returns is dropped, because these cases look at the failure. A load
    // that succeeds yields "loaded", so a wrong outcome shows up as a plain text mismatch.
    try {
        OutputPluginLoader::LoadFrom(folders);
    } catch (const CommandError& error) {
        return error.what();
    }
    return "loaded";
}

TEST(OutputPlugin, ComesFromTheProgramsPluginFolderAndDrawsSvg)
{
    // Comparing addresses shows that LoadFrom hands back the same object as Get, not a second
    // loader.
    EXPECT_EQ(&OutputPluginLoader::LoadFrom({QFileInfo(QStringLiteral(WIREFRAME_OUTPUT_PLUGIN_PATH)).path()}),
              &OutputPluginLoader::Get());
    const QByteArray svg = OutputPluginLoader::Get().Svg(
        QSize(40, 20), u"cube.txt"_s, [](QPainter& painter) { painter.drawLine(QLineF(1.5, 1.5, 30.5, 1.5)); });
    EXPECT_TRUE(svg.contains("<title>cube.txt</title>")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 40 20\"")) << svg.toStdString();
}

TEST(OutputPlugin, AMissingOrBrokenPluginIsReportedWithWhereItWasLookedFor)
{
    QTemporaryDir empty;
    QTemporaryDir broken;
    ASSERT_TRUE(empty.isValid() && broken.isValid());
    const QString fileName = QStringLiteral(WIREFRAME_OUTPUT_PLUGIN_FILE);
    const QString brokenFile = QDir(broken.path()).filePath(fileName);
    // The name is right and the content is not, so the search succeeds and the loading step fails.
    WriteBytes(brokenFile, "not a library");

    EXPECT_EQ(LoadError({empty.path()}),
              (u"Печать и SVG недоступны: модуль "_s + fileName + u" не найден в "_s + empty.path()).toStdString());
    // The first folder that holds the file is the one used, even with the
    // program's own plugin in a folder after it.
    const QString programsFolder = QFileInfo(QStringLiteral(WIREFRAME_OUTPUT_PLUGIN_PATH)).path();
    // The empty folder is passed over and the search stops at the broken file. Had it gone on to
    // programsFolder, LoadError would return "loaded".
    const std::string error = LoadError({empty.path(), broken.path(), programsFolder});
    // rfind with position 0 tests for a prefix; the reason after the colon is left unchecked.
    EXPECT_EQ(
        error.rfind((u"Печать и SVG недоступны: модуль "_s + brokenFile + u" не загружается: "_s).toStdString(), 0), 0u)
        << error;
}

} // namespace
