// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: renders an SVG picture into a square PNG, for the fixed-size
// folders of the icon theme and for the program's own pictures. It draws the
// way Qt's SVG icon engine draws an icon of that size, and checks that the PNG
// read back gives those very pixels.
//   render-icon INPUT.svg OUTPUT.png SIZE

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png SIZE\n", argv[0]);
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
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    // PNG holds unpremultiplied colours; a half-transparent edge pixel must
    // still come back as drawn.
    if (QImage(output).convertToFormat(image.format()) != image) {
        std::fprintf(stderr, "%s: %s read back differs from the SVG drawing\n", argv[0], argv[2]);
        QFile::remove(output); // so that the next build tries again
        return 1;
    }
    return 0;
}
