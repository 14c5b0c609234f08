// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileNameIconProvider.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>

#include <optional>

namespace {

// The type that the name says (model.txt: plain text), if it says one;
// the MIME database does not open the file for that.
std::optional<QMimeType> TypeByName(const QFileInfo& info)
{
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(info.fileName());
    if (types.isEmpty())
        return std::nullopt;
    return types.first();
}

} // namespace

QIcon FileNameIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    if (info.isFile())
        if (const std::optional<QMimeType> type = TypeByName(info))
            return QIcon::fromTheme(type->iconName(), QIcon::fromTheme(type->genericIconName(), icon(File)));
    return icon(File);
}

QString FileNameIconProvider::type(const QFileInfo& info) const
{
    // Folders, links that lead nowhere, FIFOs and devices: Qt names them by
    // their kind without opening them.
    if (!info.isFile() || info.isRoot())
        return QFileIconProvider::type(info);
    if (const std::optional<QMimeType> type = TypeByName(info))
        return type->comment().isEmpty() ? type->name() : type->comment();
    return QGuiApplication::translate("QAbstractFileIconProvider", "File");
}
