// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icons.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cstring>

namespace {

// The names in a resource folder; far cheaper than a directory iterator.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

// One SIDE x SIDE picture of raw RGBA bytes, as packaging/render-icon writes
// it; a null pixmap if the file is not that.
QPixmap RawPicture(const QString& fileName, int side, qreal devicePixelRatio)
{
    const QByteArray bytes = QResource(fileName).uncompressedData();
    const qsizetype rowBytes = qsizetype(side) * 4;
    if (side < 1 || bytes.size() != rowBytes * side)
        return {};
    // Copied, since resource data need not be aligned for four-byte pixels.
    QImage image(side, side, QImage::Format_RGBA8888);
    for (int y = 0; y < side; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + y * rowBytes, size_t(rowBytes));
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QIcon ProgramIcon(const QString& name)
{
    const QString folder = QStringLiteral(":/icons/") + name;
    QList<int> sizes;
    for (const QString& file : ResourceFolder(folder).children()) {
        if (!file.contains(u'@'))
            sizes << QStringView(file).chopped(5).toInt();
    }
    // Smallest first, as X11 gets the window icon.
    std::sort(sizes.begin(), sizes.end());
    // As QIcon::addFile does, the doubled pictures only where a screen
    // shows them.
    const bool highDpi = qApp->devicePixelRatio() > 1;
    QIcon icon;
    for (int size : sizes) {
        const QString base = QStringLiteral("%1/%2").arg(folder).arg(size);
        icon.addPixmap(RawPicture(base + QStringLiteral(".rgba"), size, 1));
        const QString doubled = base + QStringLiteral("@2x.rgba");
        if (highDpi && QResource(doubled).isValid())
            icon.addPixmap(RawPicture(doubled, size * 2, 2));
    }
    return icon;
}
