// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonPicture.h"
#include "ModelFolder.h"
#include "PdfTools.h"
#include "RenderRun.h"

#include <QFileInfo>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

// Five horizontal segments, all from X 10 to X 50, that the plan view shows
// at y = 200 + Y: A (Y 10), B (20) and C (30) in both models, D (40) only in
// the reference, E (50) only in the student's.
const QByteArray kReference = " 0 10 10  0 50 10  0\r\n"
                              " 1 10 20  0 50 20  0\r\n"
                              " 2 10 30  5 50 30  5\r\n"
                              " 3 10 40  0 50 40  0\r\n";
// Another order, other numbers N, B the other way round, and B again the
// reference's way round, which counts once.
const QByteArray kStudent = " 7 10 30  5 50 30  5\r\n"
                            " 3 50 20  0 10 20  0\r\n"
                            " 9 10 50  0 50 50  0\r\n"
                            " 1 10 10  0 50 10  0\r\n"
                            " 4 10 20  0 50 20  0\r\n";

QRgb PlanPixel(const QImage& picture, int y)
{
    return picture.pixel(370, 200 + y);
}

QRgb Rgb(Color c)
{
    return qRgb(c.r, c.g, c.b);
}

class ComparisonTest : public ModelFolder {};

TEST_F(ComparisonTest, CountsAndMarksMatchedMissingAndExtraSegments)
{
    const QString reference = Write(u"teacher.txt"_s, kReference);
    const QString student = Write(u"anna, group 2.txt"_s, kStudent);
    const QString broken = Write(u"boris.txt"_s, "0 1 2");
    const QString missing = Path(u"vera.txt"_s);
    const QString csv = Path(u"grades.csv"_s);

    const RenderRun run = RenderRun::Of(
        {u"--reference"_s, reference, u"--csv"_s, csv, u"-o"_s, Path(u"out"_s), student, broken, missing});

    EXPECT_EQ(run.status, 1);
    const QString badNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              student + u": 5 lines; matched 3, missing 1, extra 1\n"_s + student
                  + u":5:2: warning: the same segment as in line 2, column 2\n"_s + broken
                  + u": 0 lines; matched 0, missing 4, extra 0; problem: "_s + badNumbers + u" (line 1, column 1)\n"_s
                  + broken + u":1:1: warning: 3 numbers instead of 7\n"_s + missing
                  + u": 0 lines; problem: Cannot open file "_s + missing + u" (no such file).\n"_s);
    const QString folder = QFileInfo(student).path();
    const QByteArray gradebook = ReadBytes(csv);
    EXPECT_TRUE(gradebook.startsWith("\xEF\xBB\xBF")) << "a byte order mark";
    // Each file named is a student of its own, without a variant.
    EXPECT_EQ(QString::fromUtf8(gradebook.sliced(3)),
              u"студент,вариант,вердикт,совпало из,file,folder,lines,problem,line,column,text,matched,missing,extra,"
              u"warnings\r\n"_s
                  + u'"' + student + u"\",,\"not passed: missing 1 line, 1 extra\",3 of 4,\""_s + student + u"\","_s
                  + folder + u",5,,,,,3,1,1,\"5:2: the same segment as in line 2, column 2\"\r\n"_s + broken
                  + u",,not passed: error in line 1; missing 4 lines,0 of 4,"_s + broken + u',' + folder + u",0,"_s
                  + badNumbers + u",1,1,0 1 2,0,4,0,1:1: 3 numbers instead of 7\r\n"_s + missing
                  + u",,not passed: the file cannot be read,,"_s + missing + u',' + folder + u",,Cannot open file "_s
                  + missing + u" (no such file).,,,,,,,\r\n"_s);

    const QImage picture(Path(u"out/anna, group 2-orto.png"_s));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(PlanPixel(picture, 10), qRgb(255, 0, 0));
    EXPECT_EQ(PlanPixel(picture, 20), qRgb(255, 0, 0));
    EXPECT_EQ(PlanPixel(picture, 30), qRgb(255, 0, 0));
    // The missing D is dashed: four pixels drawn, three left, from its start
    // at X 10 (x = 390) towards X 50.
    const QRgb background = picture.pixel(5, 5);
    for (int step = 0; step < 40; ++step)
        EXPECT_EQ(picture.pixel(390 - step, 240), step % 7 < 4 ? Rgb(kMissingLineColor) : background) << step;
    EXPECT_EQ(PlanPixel(picture, 50), Rgb(kExtraLineColor));
    // The front view shows A, B, D and E on one row: the missing D lies under
    // the student's lines, the extra E over them.
    EXPECT_EQ(picture.pixel(370, 200), Rgb(kExtraLineColor));
}

// The printed page has the legend with the counts on top of its caption.
TEST_F(ComparisonTest, ThePdfHasTheLegendWithTheCounts)
{
    const QString reference = Write(u"teacher.txt"_s, kReference);
    const QString student = Write(u"anna.txt"_s, kStudent);

    const RenderRun run = RenderRun::Of({u"--reference"_s, reference, u"--pdf"_s, u"-o"_s, Path(u"out"_s), student});

    // A line missing and one extra: a problem.
    EXPECT_EQ(run.status, 1) << run.err;
    const QStringList text = PdfTools::Text(Path(u"out/anna-orto.pdf"_s)).trimmed().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(text.mid(0, 4), QStringList({u"Orto"_s, u"matched 3"_s, u"missing 1"_s, u"extra 1"_s}))
        << text.join(u'|').toStdString();
}

} // namespace
