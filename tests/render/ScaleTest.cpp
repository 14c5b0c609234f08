// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingAreaLook.h"
#include "ModelFolder.h"
#include "PictureExport.h"
#include "RenderRun.h"

#include <QImage>

using namespace Qt::StringLiterals;

namespace {

// One horizontal segment from X 10 to X 50 at Y 10: the plan view shows it
// on the row y = 210, from x = 390 to the left.
const QByteArray kModel = " 0 10 10  0 50 10  0\r\n";
// qRgb sets full alpha, as does pixel() on the RGB32 image that Rendered returns, so the two
// compare directly.
const QRgb kRed = qRgb(255, 0, 0);

class ScaleTest : public ModelFolder {
protected:
    QImage Rendered(const QStringList& options, const QString& picture)
    {
        const RenderRun run = RenderRun::Of(options + QStringList{u"-o"_s, Path(u"out"_s), model});
        EXPECT_EQ(run.status, 0) << run.err;
        // A picture that cannot be loaded gives a null image, whose size then fails the callers'
        // checks.
        return QImage(Path(u"out/"_s + picture)).convertToFormat(QImage::Format_RGB32);
    }

    // Written while the fixture is constructed, after its base, so the file exists before a test
    // body starts.
    QString model = Write(u"student.txt"_s, kModel);
};

TEST_F(ScaleTest, TwiceTheScaleIsTwiceTheSizeWithLinesOnePixelOfThePictureThick)
{
    const QImage picture = Rendered({u"--scale"_s, u"2"_s}, u"student-orto.png"_s);

    EXPECT_EQ(picture.size(), DrawingAreaLook::kStartSize * 2);
    // The line's pixel x = 370 covers x 740 and 741, rows 420 and 421.
    for (int y = 418; y < 424; ++y)
        EXPECT_EQ(picture.pixel(740, y) == kRed, y == 420 || y == 421) << y;
    EXPECT_EQ(picture.pixel(741, 421), kRed);
}

TEST_F(ScaleTest, TheSheetAtTwiceTheScaleHoldsTheViewsPixelForPixel)
{
    const QImage sheet = Rendered({u"--scale"_s, u"2"_s, u"--view"_s, u"all"_s}, u"student-all.png"_s);
    const QSize picture = DrawingAreaLook::kStartSize * 2;

    // Two gaps lie between neighbouring views, which makes four for three views. The gap keeps its
    // size in pixels at any scale; only the pictures double.
    EXPECT_EQ(sheet.size(), QSize(3 * picture.width() + 4 * PictureExport::kSheetGap, picture.height()));
    const char* views[] = {"orto", "iso", "dim"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(views[i]);
        const QImage view = Rendered({u"--scale"_s, u"2"_s, u"--view"_s, QString::fromLatin1(views[i])},
                                     u"student-%1.png"_s.arg(QString::fromLatin1(views[i])));
        // View 2 starts after two pictures and four gaps, so it ends exactly at the sheet's right
        // edge.
        const int left = i * (picture.width() + 2 * PictureExport::kSheetGap);
        EXPECT_TRUE(sheet.copy(left, 0, picture.width(), picture.height()) == view);
    }
}

TEST_F(ScaleTest, AtScaleOneEveryPictureIsAsWithout)
{
    for (const QString& view : {u"orto"_s, u"all"_s}) {
        SCOPED_TRACE(view.toStdString());
        const QString picture = Path(u"out/student-"_s + view + u".png"_s);
        ASSERT_EQ(RenderRun::Of({u"--view"_s, view, u"-o"_s, Path(u"out"_s), model}).status, 0);
        // Read before the second run, which writes to the same path.
        const QByteArray without = ReadBytes(picture);
        ASSERT_EQ(RenderRun::Of({u"--scale"_s, u"1"_s, u"--view"_s, view, u"-o"_s, Path(u"out"_s), model}).status, 0);
        EXPECT_EQ(ReadBytes(picture), without);
    }
}

} // namespace
