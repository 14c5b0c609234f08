// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icons.h"

#include <QDirIterator>
#include <QList>

#include <algorithm>

QIcon ProgramIcon(const QString& name)
{
    const QString folder = QStringLiteral(":/icons/") + name;
    // Listed without name filters or sorting, which would bring in regular
    // expressions and collation at start-up.
    QList<int> sizes;
    for (QDirIterator files(folder, QDir::Files); files.hasNext();) {
        const QString file = files.nextFileInfo().fileName();
        if (!file.contains(u'@'))
            sizes << QStringView(file).chopped(4).toInt();
    }
    // Smallest first, as X11 gets the window icon.
    std::sort(sizes.begin(), sizes.end());
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral("%1/%2.png").arg(folder).arg(size));
    return icon;
}
