// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngEncoding.h"

#include "DrawingAreaLook.h"
#include "PictureRoutines.h"
#include "WireframeModel.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The demonstration pyramid in the program's look: a title in smoothed text
// adds a few dozen greys to the background, the axes and the red lines.
QImage ProgramPicture(qreal ratio = 1)
{
    // The image has kStartSize times the ratio in device pixels, so a ratio of 2 doubles both
    // sides. The ratio is set before the surface is made over the image, so that the drawing below
    // can keep its coordinates at every ratio.
    QImage image(DrawingAreaLook::kStartSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QImageSurface surface = DrawingAreaLook::SurfaceOver(image);
    WireframeModel model;
    const ModelLine lines[] = {{40, 10, 0, 0, 10, 0},   {0, 10, 0, 20, 40, 0},  {20, 40, 0, 40, 10, 0},
                               {40, 10, 0, 20, 20, 40}, {0, 10, 0, 20, 20, 40}, {20, 40, 0, 20, 20, 40}};
    for (int i = 0; i < 6; ++i)
        model.SetLine(i, lines[i]);
    ClearPicture(surface);
    DrawModel(surface, model, kLineColor);
    return image;
}

// Counts the colours independently of the encoder. A set keeps no order, so it can check the size
// of a colour table but not its sequence.
QSet<QRgb> ColoursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Bytes that cannot be read as PNG give a null image, which then fails the format and pixel checks
// of the tests.
QImage Decoded(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

// Qt's own PNG of the same image, the yardstick for the size of EncodePng's result.
QByteArray DefaultPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

TEST(PngEncodingTest, TheProgramsPictureIsIndexedWithItsOwnColoursSmallerAndPixelForPixel)
{
    const QImage picture = ProgramPicture();
    const QSet<QRgb> colours = ColoursOf(picture);
    ASSERT_GT(colours.size(), 5) << "the title's smoothing";
    ASSERT_LE(colours.size(), 256);

    const QByteArray png = EncodePng(picture);
    const QImage decoded = Decoded(png);

    EXPECT_EQ(decoded.format(), QImage::Format_Indexed8);
    // Equal counts mean that the table has neither unused nor repeated entries.
    EXPECT_EQ(decoded.colorCount(), colours.size());
    // QImage finds images of different formats unequal, so the indexed picture goes back to RGB32
    // before it is compared.
    EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) == picture);
    EXPECT_LT(png.size(), DefaultPng(picture).size());
}

TEST(PngEncodingTest, ColoursAreListedInTheOrderTheyFirstAppear)
{
    QImage image(3, 2, QImage::Format_RGB32);
    // Read row by row, the six pixels hold four colours. The repeats at 2 and 4 add nothing to the
    // table, so the indices are 0 1 0 in the upper row and 2 1 3 in the lower.
    const QRgb order[] = {qRgb(9, 9, 9), qRgb(200, 0, 0), qRgb(9, 9, 9), qRgb(0, 0, 7), qRgb(200, 0, 0), qRgb(1, 2, 3)};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, order[i]);

    const std::optional<QImage> indexed = IndexedImage(image);

    ASSERT_TRUE(indexed);
    EXPECT_EQ(indexed->colorTable(), (QList<QRgb>{qRgb(9, 9, 9), qRgb(200, 0, 0), qRgb(0, 0, 7), qRgb(1, 2, 3)}));
    EXPECT_TRUE(indexed->convertToFormat(QImage::Format_RGB32) == image);
}

TEST(PngEncodingTest, MoreThan256ColoursAreWrittenAsRgbPixelForPixel)
{
    QImage image(257, 2, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        // Gives 257 different colours: x = 255 is (255, 0, 0) and x = 256 is (0, 1, 0). The black
        // second row repeats the colour of x = 0 and adds none.
        image.setPixel(x, 0, qRgb(x % 256, x / 256, 0));
        image.setPixel(x, 1, qRgb(0, 0, 0));
    }

    EXPECT_FALSE(IndexedImage(image));
    const QImage decoded = Decoded(EncodePng(image));
    EXPECT_NE(decoded.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) == image);

    // This colour is already at x = 255, so one colour goes away and 256 remain, the most that an
    // 8-bit index can name.
    image.setPixel(256, 0, qRgb(255, 0, 0));
    EXPECT_TRUE(IndexedImage(image)) << "exactly 256 colours";
}

TEST(PngEncodingTest, TranslucentColoursKeepTheirAlpha)
{
    QImage image(4, 1, QImage::Format_ARGB32);
    // Opaque, half transparent and fully transparent. A detour through premultiplied values would
    // show in the second: 200 * 128 / 255 gives 100, and 100 * 255 / 128 gives back only 199.
    const QRgb colours[] = {qRgba(10, 20, 30, 255), qRgba(200, 0, 0, 128), qRgba(0, 0, 0, 0), qRgba(10, 20, 30, 255)};
    for (int x = 0; x < 4; ++x)
        image.setPixel(x, 0, colours[x]);

    const QImage decoded = Decoded(EncodePng(image));

    EXPECT_EQ(decoded.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(decoded.convertToFormat(QImage::Format_ARGB32) == image);
}

// The window's picture and wireframe-render's are drawn on different
// screens, in different formats: the same pixels give the same file.
TEST(PngEncodingTest, OnlyThePixelsAndTheRatioMakeTheBytes)
{
    const QImage picture = ProgramPicture();
    // The picture is opaque, so premultiplying leaves its colour values as they are. The settings
    // that follow change only what is stored beside the pixels.
    QImage elsewhere = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    elsewhere.setDotsPerMeterX(5000);
    elsewhere.setDotsPerMeterY(4000);
    elsewhere.setColorSpace(QColorSpace::SRgb);
    elsewhere.setText(QStringLiteral("Software"), QStringLiteral("wireframe-lab"));

    EXPECT_EQ(EncodePng(elsewhere), EncodePng(picture));
    // At ratio 1 this is 96 dots to an inch: 96 / 0.0254 = 3779.5, rounded.
    EXPECT_EQ(Decoded(EncodePng(picture)).dotsPerMeterX(), 3780);
}

TEST(PngEncodingTest, APictureAtTwiceTheResolutionSaysSoAndKeepsItsPixels)
{
    const QImage picture = ProgramPicture(2);
    const QImage decoded = Decoded(EncodePng(picture));

    EXPECT_EQ(decoded.size(), DrawingAreaLook::kStartSize * 2);
    // 192 / 0.0254 = 7559.06. Doubling the rounded 3780 would give 7560, so the ratio has to be
    // applied before rounding.
    EXPECT_EQ(decoded.dotsPerMeterX(), 7559);
    EXPECT_EQ(decoded.dotsPerMeterY(), 7559);
    EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) == picture);
}

} // namespace
