// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Devices.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QString Device(const QString& folder, const char* name, unsigned minor)
{
    const QString node = QDir(folder).filePath(QString::fromLatin1(name));
    // The memory devices are character devices 1, minor on Linux.
    if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0)
        return node;
    return QStringLiteral("/dev/") + QString::fromLatin1(name);
}

} // namespace

namespace Devices {

QString Full(const QString& folder)
{
    return Device(folder, "full", 7);
}

QString Null(const QString& folder)
{
    return Device(folder, "null", 3);
}

} // namespace Devices
