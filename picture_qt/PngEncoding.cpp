// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngEncoding.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// 96 dots per inch, as a QImage made off screen has them; a picture drawn at
// twice the resolution says twice as many, so that it prints at the same
// size.
constexpr double kDotsPerMeter = 96 / 0.0254;

// The colours met so far and their indices: an open-addressing table twice
// the size of the largest palette, so that a lookup seldom probes twice.
class Palette {
public:
    static constexpr int kMaxColours = 256;

    // The colour's index, added when new; -1 once there would be more than
    // kMaxColours.
    int IndexOf(QRgb colour)
    {
        std::size_t slot = (colour * 2654435761u) >> 23 & (kSlots - 1);
        while (indices_[slot] >= 0) {
            if (keys_[slot] == colour)
                return indices_[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        if (table_.size() == kMaxColours)
            return -1;
        keys_[slot] = colour;
        indices_[slot] = std::int16_t(table_.size());
        table_.append(colour);
        return indices_[slot];
    }

    const QList<QRgb>& Table() const { return table_; }

private:
    static constexpr std::size_t kSlots = 512;
    std::array<QRgb, kSlots> keys_{};
    std::array<std::int16_t, kSlots> indices_ = [] {
        std::array<std::int16_t, kSlots> empty{};
        empty.fill(-1);
        return empty;
    }();
    QList<QRgb> table_;
};

QImage::Format PlainFormat(const QImage& image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

quint32 DotsPerMeter(const QImage& image)
{
    return quint32(std::lround(kDotsPerMeter * image.devicePixelRatio()));
}

void AppendBigEndian(QByteArray& bytes, quint32 value)
{
    char big[4];
    qToBigEndian(value, big);
    bytes.append(big, 4);
}

// Length, type, data and the CRC of type and data.
void AppendChunk(QByteArray& png, const char (&type)[5], QByteArrayView data)
{
    AppendBigEndian(png, quint32(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data);
    AppendBigEndian(
        png, quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + start), uInt(png.size() - start))));
}

// The rows, each after its filter type 0 (none), as one zlib stream of runs.
QByteArray CompressedRows(const QImage& indexed)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE);
    QByteArray compressed(qsizetype(deflateBound(&stream, uLong(indexed.width() + 1) * uLong(indexed.height()))),
                          Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    Bytef noFilter = 0;
    for (int y = 0; y < indexed.height(); ++y) {
        stream.next_in = &noFilter;
        stream.avail_in = 1;
        deflate(&stream, Z_NO_FLUSH);
        stream.next_in = const_cast<Bytef*>(indexed.constScanLine(y));
        stream.avail_in = uInt(indexed.width());
        deflate(&stream, y + 1 == indexed.height() ? Z_FINISH : Z_NO_FLUSH);
    }
    compressed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return compressed;
}

QByteArray IndexedPng(const QImage& indexed, quint32 dotsPerMeter)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    AppendBigEndian(header, quint32(indexed.width()));
    AppendBigEndian(header, quint32(indexed.height()));
    // 8 bits per pixel, a palette; deflate, adaptive filters, no interlace.
    header.append("\x08\x03\x00\x00\x00", 5);
    AppendChunk(png, "IHDR", header);

    QByteArray palette;
    QByteArray alpha;
    const QList<QRgb> colours = indexed.colorTable();
    for (qsizetype i = 0; i < colours.size(); ++i) {
        palette.append(char(qRed(colours[i]))).append(char(qGreen(colours[i]))).append(char(qBlue(colours[i])));
        if (qAlpha(colours[i]) != 255) {
            // The colours before it without an entry of their own are opaque.
            alpha.resize(i + 1, char(255));
            alpha[i] = char(qAlpha(colours[i]));
        }
    }
    AppendChunk(png, "PLTE", palette);
    if (!alpha.isEmpty())
        AppendChunk(png, "tRNS", alpha);

    QByteArray resolution;
    AppendBigEndian(resolution, dotsPerMeter);
    AppendBigEndian(resolution, dotsPerMeter);
    resolution.append(char(1)); // per metre
    AppendChunk(png, "pHYs", resolution);

    AppendChunk(png, "IDAT", CompressedRows(indexed));
    AppendChunk(png, "IEND", {});
    return png;
}

// Through QImageWriter, from a copy of the pixels alone.
QByteArray RgbPng(const QImage& image, quint32 dotsPerMeter)
{
    const QImage source = image.convertToFormat(PlainFormat(image));
    QImage copy(source.size(), source.format());
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(copy.scanLine(y), source.constScanLine(y), std::size_t(source.width()) * sizeof(QRgb));
    copy.setDotsPerMeterX(int(dotsPerMeter));
    copy.setDotsPerMeterY(int(dotsPerMeter));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(copy))
        return {};
    return png;
}

} // namespace

std::optional<QImage> IndexedImage(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const QImage::Format format = PlainFormat(image);
    const QImage source = image.convertToFormat(format);
    // The unused byte of RGB32 reads as opaque, as QImage::pixel gives it.
    const QRgb opaque = format == QImage::Format_RGB32 ? 0xff000000u : 0u;
    const std::uint64_t opaquePair = std::uint64_t(opaque) << 32 | opaque;
    const int width = source.width();
    QImage indexed(source.size(), QImage::Format_Indexed8);
    Palette palette;
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Run by run: a picture is mostly runs of its background.
        for (int x = 0; x < width;) {
            const QRgb colour = in[x] | opaque;
            const int index = palette.IndexOf(colour);
            if (index < 0)
                return std::nullopt;
            int end = x + 1;
            // Four pixels at a time, as two pairs.
            const std::uint64_t pair = std::uint64_t(colour) << 32 | colour;
            while (end + 4 <= width) {
                std::uint64_t first;
                std::uint64_t second;
                std::memcpy(&first, in + end, sizeof first);
                std::memcpy(&second, in + end + 2, sizeof second);
                if ((first | opaquePair) != pair || (second | opaquePair) != pair)
                    break;
                end += 4;
            }
            while (end < width && (in[end] | opaque) == colour)
                ++end;
            std::memset(out + x, index, std::size_t(end - x));
            x = end;
        }
    }
    indexed.setColorTable(palette.Table());
    return indexed;
}

QByteArray EncodePng(const QImage& image)
{
    if (image.isNull())
        return {};
    if (const std::optional<QImage> indexed = IndexedImage(image))
        return IndexedPng(*indexed, DotsPerMeter(image));
    return RgbPng(image, DotsPerMeter(image));
}
