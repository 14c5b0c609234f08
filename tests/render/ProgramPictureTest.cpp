// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include "PictureExport.h"
#include "PngEncoding.h"
#include "RenderRun.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

// The demonstration model, a line that leaves the drawing area on every side
// and one through the title.
const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n"
                          " 3 40 10  0 20 20 40\r\n 4  0 10  0 20 20 40\r\n 5 20 40  0 20 20 40\r\n"
                          " 6 -900 700 -500 800 -600 900\r\n 7 -30 0 120 0 0 100\r\n";

// The name is the tool's --view value and part of the picture's file name; kind is the index into
// viewItems in ProgramPicture.
struct View {
    QString name;
    int kind;
};

// The order matters twice: kind has to match viewItems, and the sheet test takes the position in
// this array as the place from left to right.
const View kViews[] = {{u"orto"_s, 0}, {u"iso"_s, 1}, {u"dim"_s, 2}};

// ProgramPicture drives the window and Rendered runs the tool, both for the one model file, so a
// test can compare the two results directly.
class ProgramPictureTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base class sets up first; the file name given below is then not overwritten by it.
        WindowTest::SetUp();
        model = Path(u"student.txt"_s);
        WriteBytes(model, kModel);
        currentFileName = QFile::encodeName(model).toStdString();
    }

    // What the main window shows after "Все линии" in the view.
    QImage ProgramPicture(int kind)
    {
        // Indexed by View::kind without a check, so kind must stay within 0 to 2 and a new view
        // needs an entry here too.
        const char* viewItems[] = {Control::kOrthogonalView, Control::kIsometricView, Control::kDimetricView};
        user.Choose(viewItems[kind]);
        user.Choose(Control::kShowAllLines);
        EXPECT_TRUE(dialogs.messages.empty());
        return user.Picture();
    }

    QImage Rendered(const QStringList& options, const QString& picture)
    {
        // The picture is read back from the file the tool wrote. If that file is absent the result
        // is a null image, which fails the callers' comparisons. The conversion to RGB32 is needed
        // because QImage treats images of different formats as unequal.
        const RenderRun run = RenderRun::Of(options + QStringList{u"-o"_s, Path(u"out"_s), model});
        EXPECT_EQ(run.status, 0) << run.err;
        return QImage(Path(u"out/"_s + picture)).convertToFormat(QImage::Format_RGB32);
    }

    QString model;
};

TEST_F(ProgramPictureTest, EveryViewIsThePictureOfShowAllLines)
{
    for (const View& view : kViews) {
        SCOPED_TRACE(view.name.toStdString());
        const QImage program = ProgramPicture(view.kind);
        const QImage rendered = Rendered({u"--view"_s, view.name}, u"student-"_s + view.name + u".png"_s);
        // Two blank pictures would also be equal, so the window must first show a fair number of
        // red pixels.
        ASSERT_GT(user.CountPixels(kRed), 300);
        ASSERT_EQ(rendered.size(), program.size());
        EXPECT_TRUE(rendered == program.convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ProgramPictureTest, TheSheetHoldsTheThreeViewsLeftToRight)
{
    const QImage sheet = Rendered({u"--view"_s, u"all"_s}, u"student-all.png"_s);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kViews[i].name.toStdString());
        const QImage program = ProgramPicture(kViews[i].kind);
        // Each view starts one picture width and one gap after the previous one: the third begins
        // at two widths plus two gaps.
        const int left = i * (program.width() + PictureExport::kSheetGap);
        EXPECT_TRUE(sheet.copy(left, 0, program.width(), program.height())
                    == program.convertToFormat(QImage::Format_RGB32));
    }
    // Three widths and only two gaps: nothing is added before the first view or after the last.
    EXPECT_EQ(sheet.width(), 3 * user.Picture().width() + 2 * PictureExport::kSheetGap);
}

// The window's picture saved as PNG is the tool's file, byte for byte: both
// go through EncodePng.
TEST_F(ProgramPictureTest, ThePngOfTheWindowsPictureIsTheToolsFile)
{
    for (const View& view : kViews) {
        SCOPED_TRACE(view.name.toStdString());
        const QImage program = ProgramPicture(view.kind);
        // Called for the file it leaves, not for the image it returns, since the comparison is of
        // encoded bytes.
        Rendered({u"--view"_s, view.name}, u"student-"_s + view.name + u".png"_s);
        EXPECT_EQ(EncodePng(program), ReadBytes(Path(u"out/student-"_s + view.name + u".png"_s)));
    }
}

// Drawn back at the picture's size, the SVG has its lines where the PNG has
// them, give or take the pixel that smoothing moves them by.
TEST_F(ProgramPictureTest, SvgDrawsTheSameLines)
{
    // Without --view the tool draws orto, and --svg puts the SVG beside the PNG from the same run.
    const QImage png = Rendered({u"--svg"_s}, u"student-orto.png"_s);
    QSvgRenderer svg(Path(u"out/student-orto.svg"_s));
    ASSERT_TRUE(svg.isValid());
    // A view box of exactly the PNG's size makes one SVG unit one pixel, so the pixel coordinates
    // below can be compared without scaling.
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), png.size()));
    QImage drawn(png.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, so the background is filled before drawing.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();

    // Smoothing spreads a line over two pixels where it passes between them.
    const auto reddish = [](QRgb c) { return qRed(c) - qGreen(c) > 60 && qRed(c) - qBlue(c) > 60; };
    // Stricter than reddish: pure red half blended with white, about (255, 128, 128), is reddish
    // but not red here. A faint edge can therefore confirm a PNG line but never counts as an extra
    // one.
    const auto isRed = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 100 && qBlue(c) < 100; };
    const auto nearby = [](const QImage& image, int x, int y, const auto& test) {
        // Looks at the pixel and its eight neighbours; valid() keeps the search inside the image
        // at the borders.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(x + dx, y + dy) && test(image.pixel(x + dx, y + dy)))
                    return true;
        return false;
    };
    int red = 0;
    int unmatched = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const bool inPng = png.pixel(x, y) == kRed;
            red += inPng;
            // Checked in both directions: this finds PNG lines absent from the SVG, the next test
            // SVG lines absent from the PNG.
            if (inPng && !nearby(drawn, x, y, reddish))
                ++unmatched;
            if (isRed(drawn.pixel(x, y)) && !nearby(png, x, y, [](QRgb c) { return c == kRed; }))
                ++unmatched;
        }
    // Without enough red in the PNG, zero unmatched pixels would prove nothing.
    EXPECT_GT(red, 500);
    EXPECT_EQ(unmatched, 0);
}

} // namespace
