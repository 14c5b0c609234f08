// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The encodings of the render benchmark, on the pictures wireframe-render
// wrote: decodes every PNG in FROM and encodes each picture into memory,
// best of RUNS runs, with QImage's default PNG encoding (as wireframe-render
// saved its pictures before EncodePng), with QImageWriter on the indexed
// picture at a few of its compression levels, and with EncodePng. Prints one
// line per encoding: its name, the seconds for all pictures and the bytes
// per picture.
#include "PngEncoding.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

QByteArray WithWriter(const QImage& image, int compression)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (compression >= 0)
        writer.setCompression(compression);
    writer.write(image);
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: encode-only FROM RUNS\n");
        return 2;
    }
    const QDir from(QString::fromLocal8Bit(argv[1]));
    const int runs = std::max(1, std::atoi(argv[2]));

    std::vector<QImage> pictures;
    for (const QString& name : from.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        pictures.push_back(QImage(from.filePath(name)).convertToFormat(QImage::Format_RGB32));
    if (pictures.empty())
        return 1;

    const struct {
        const char* name;
        std::function<QByteArray(const QImage&)> encode;
    } encodings[] = {
        {"qimage-default", [](const QImage& image) { return WithWriter(image, -1); }},
        {"indexed-writer-20", [](const QImage& image) { return WithWriter(*IndexedImage(image), 20); }},
        {"indexed-writer-50", [](const QImage& image) { return WithWriter(*IndexedImage(image), 50); }},
        {"indexed-writer-70", [](const QImage& image) { return WithWriter(*IndexedImage(image), 70); }},
        {"encode-png", [](const QImage& image) { return EncodePng(image); }},
    };
    for (const auto& encoding : encodings) {
        double best = 0;
        qint64 bytes = 0;
        for (int run = 0; run < runs; ++run) {
            bytes = 0;
            QElapsedTimer timer;
            timer.start();
            for (const QImage& picture : pictures)
                bytes += encoding.encode(picture).size();
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            best = run == 0 ? seconds : std::min(best, seconds);
        }
        std::printf("%s %.3f %lld\n", encoding.name, best, bytes / qint64(pictures.size()));
    }
    return 0;
}
