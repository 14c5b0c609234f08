// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputPluginLoader.h"

#include "CommandError.h"
#include "ErrorTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

OutputPlugin& OutputPluginLoader::Get()
{
    // WIREFRAME_PLUGIN_FOLDER leads from the program's folder to the plugin's,
    // installed and in the build tree alike.
    static OutputPlugin& plugin = LoadFrom(
        {QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(WIREFRAME_PLUGIN_FOLDER))});
    return plugin;
}

OutputPlugin& OutputPluginLoader::LoadFrom(const QStringList& folders)
{
    const QString fileName = QStringLiteral(WIREFRAME_OUTPUT_PLUGIN_FILE);
    std::string reason = ErrorTexts::PluginNotFound(fileName, folders);
    for (const QString& folder : folders) {
        const QString path = QDir::cleanPath(QDir(folder).filePath(fileName));
        if (!QFileInfo(path).isFile())
            continue;
        // Kept loaded for the rest of the run, as Qt keeps its own plugins.
        QPluginLoader loader(path);
        if (auto* plugin = qobject_cast<OutputPlugin*>(loader.instance()))
            return *plugin;
        reason = ErrorTexts::PluginNotLoaded(path, loader.errorString());
        break;
    }
    throw CommandError(reason);
}
