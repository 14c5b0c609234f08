// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icons.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the program showed when its pictures came as PNG drawn from the SVG:
// Qt's SVG drawing at that size, its colours unpremultiplied and back.
QImage DrawnFromSvg(const QString& name, int side)
{
    // The macro must expand to a string literal, since it is pasted to "/" at compile time.
    QSvgRenderer renderer(QStringLiteral(WIREFRAME_ICON_FOLDER "/") + name + u".svg"_s);
    EXPECT_TRUE(renderer.isValid()) << name.toStdString();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so whatever the drawing leaves uncovered would
    // otherwise be random and spoil the comparison.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    // Ends in the format Shown returns, because QImages of different formats compare unequal.
    return image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Shown(const QIcon& icon, int size, qreal ratio)
{
    // The size is in logical pixels: 26 at ratio 2 asks for up to 52 by 52 device pixels.
    return icon.pixmap(QSize(size, size), ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct IconCase {
    const char* name;
    // Sides in logical pixels, in the order availableSizes() must report them.
    QList<int> sizes;
};

const IconCase kIcons[] = {
    {"new", {26}},    {"open", {26}},     {"save", {26}},  {"showall", {26}},
    {"editor", {26}}, {"debugger", {26}}, {"about", {26}}, {"wireframe-lab", {16, 32, 64, 128}},
};

TEST(ProgramIcon, HoldsThePicturesDrawnFromItsSvgAtEachSize)
{
    // This test needs a ratio of exactly 1 and the next exactly 2, so at 1.5 both are skipped.
    if (qApp->devicePixelRatio() != 1.0)
        GTEST_SKIP() << "the screen scale is above 1";
    for (const IconCase& icon : kIcons) {
        SCOPED_TRACE(icon.name);
        const QIcon shown = ProgramIcon(QLatin1String(icon.name));
        QList<QSize> sizes;
        for (int size : icon.sizes)
            sizes << QSize(size, size);
        // List equality also fails on an extra size or another order.
        EXPECT_EQ(shown.availableSizes(), sizes);
        for (int size : icon.sizes)
            EXPECT_EQ(Shown(shown, size, 1), DrawnFromSvg(QLatin1String(icon.name), size)) << size;
    }
}

// Run with QT_SCALE_FACTOR=2, as HighDpiWindowAtScaleTwo does.
TEST(HighDpiProgramIcon, ToolbarPicturesAreDrawnAtTheScreensResolution)
{
    const qreal ratio = qApp->devicePixelRatio();
    if (ratio != 2.0)
        GTEST_SKIP() << "needs a screen scale of 2, such as QT_SCALE_FACTOR=2";
    for (const IconCase& icon : kIcons) {
        // Leaves out wireframe-lab, whose list is 16 to 128.
        if (icon.sizes != QList<int>{26})
            continue;
        SCOPED_TRACE(icon.name);
        const QImage shown = Shown(ProgramIcon(QLatin1String(icon.name)), 26, ratio);
        // Checked on its own, since QImage equality ignores the ratio.
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        // 26 logical pixels at ratio 2 make 52; a picture left at 26 would differ in size and
        // fail.
        EXPECT_EQ(shown, DrawnFromSvg(QLatin1String(icon.name), 52));
    }
}

} // namespace
