// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: renders an SVG picture into a square PNG, for the fixed-size
// folders of the icon theme, or into raw pixels, for the program's own
// pictures. It draws the way Qt's SVG icon engine draws an icon of that size,
// and checks that the file read back gives those very pixels.
//   render-icon INPUT.svg OUTPUT.png SIZE
//   render-icon INPUT.svg OUTPUT.rgba SIZE
// A .rgba file holds SIZE x SIZE pixels of four bytes, red, green, blue and
// alpha, unpremultiplied as in PNG, row after row: the program takes them as
// they are, with no decoder and no image plugins to look through at start-up.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

namespace {

bool WriteRgba(const QImage& image, const QString& fileName)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto row = reinterpret_cast<const char*>(pixels.constScanLine(y));
        if (file.write(row, qint64(pixels.width()) * 4) != qint64(pixels.width()) * 4)
            return false;
    }
    return file.flush();
}

QImage ReadRgba(const QString& fileName, int size)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() != qsizetype(size) * size * 4)
        return {};
    QImage image(size, size, QImage::Format_RGBA8888);
    for (int y = 0; y < size; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + qsizetype(y) * size * 4, size_t(size) * 4);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png|OUTPUT.rgba SIZE\n", argv[0]);
        return 2;
    }
    bool sizeOk = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&sizeOk);
    if (!sizeOk || size < 1 || size > 1024) {
        std::fprintf(stderr, "%s: bad size \"%s\"\n", argv[0], argv[3]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const bool raw = output.endsWith(QStringLiteral(".rgba"));
    if (!(raw ? WriteRgba(image, output) : image.save(output, "PNG"))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    // Both hold unpremultiplied colours; a half-transparent edge pixel must
    // still come back as drawn.
    const QImage readBack = raw ? ReadRgba(output, size) : QImage(output);
    if (readBack.convertToFormat(image.format()) != image) {
        std::fprintf(stderr, "%s: %s read back differs from the SVG drawing\n", argv[0], argv[2]);
        QFile::remove(output); // so that the next build tries again
        return 1;
    }
    return 0;
}
