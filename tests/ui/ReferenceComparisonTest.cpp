// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include "ComparisonPicture.h"
#include "ModelFileReader.h"
#include "ReportError.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Qt's pixel values carry an alpha byte. qRgb sets it to opaque, so the result can be compared
// directly with a pixel of the picture.
constexpr QRgb Rgb(Color c)
{
    return qRgb(c.r, c.g, c.b);
}

// Horizontal segments from X 10 to X 50 that the plan shows at y = 200 + Y,
// from x = 390 to the left.
QByteArray Segment(int n, int y)
{
    // A line of the model file is a number followed by X Y Z of both ends: Segment(1, 20) gives "1
    // 10 20 0 50 20 0". Z is 0 throughout.
    return QByteArray::number(n) + " 10 " + QByteArray::number(y) + " 0 50 " + QByteArray::number(y) + " 0\r\n";
}

// One comparison: the bytes of both files, the whole text of the message expected, and the rows
// where each kind of line must appear.
struct ComparisonCase {
    // Becomes the end of the test's name, so it must be unique in the suite and, by the rules of
    // GoogleTest, hold only letters and digits.
    const char* label;
    QByteArray student;
    QByteArray reference;
    QString counts;
    // Plan rows (Y) expected red, dashed orange and magenta.
    std::vector<int> matchedRows;
    // Lines found only in the reference.
    std::vector<int> missingRows;
    // Lines found only in the student's model.
    std::vector<int> extraRows;
};

// GoogleTest finds this by its name and argument type, and prints the label instead of the raw
// bytes of the structure.
void PrintTo(const ComparisonCase& c, std::ostream* out)
{
    *out << c.label;
}

class ReferenceComparisonTest : public WindowTest, public ::testing::WithParamInterface<ComparisonCase> {
protected:
    // The pattern repeats every 7 pixels, 4 drawn and 3 left out, counted from x = 390 leftwards:
    // steps 0 to 3 must have the colour, 4 to 6 must not, and 7 has it again. A solid line fails
    // at step 4. The walk of 40 pixels ends at x = 351, within the segment.
    bool Dashed(int y, QRgb colour) const
    {
        for (int step = 0; step < 40; ++step)
            if ((user.Pixel(390 - step, 200 + y) == colour) != (step % 7 < 4))
                return false;
        return true;
    }
};

TEST_P(ReferenceComparisonTest, MarksEachLineAndCountsThemWithoutTouchingTheModel)
{
    const ComparisonCase& c = GetParam();
    const QString student = Path(u"student.txt"_s);
    const QString reference = Path(u"teacher.txt"_s);
    WriteBytes(student, c.student);
    WriteBytes(reference, c.reference);
    // The answer must be waiting before the command runs, since the command asks for a file at
    // once.
    dialogs.fileAnswers.push_back(student);
    user.Choose(Control::kOpen);
    user.Choose(Control::kShowAllLines);
    // The text and the model are kept from before the comparison, to show afterwards that the
    // reference has replaced neither.
    const QString editorText = user.Editor()->toPlainText();
    const WireframeModel model = form->model();
    // Drops whatever opening the model may have reported, so that the only message left is the one
    // with the counts.
    dialogs.messages.clear();

    dialogs.fileAnswers.push_back(reference);
    user.Choose(Control::kCompareWithReference);

    ExpectOnlyMessage(kApplicationTitle, c.counts, MessageIcon::Information);
    // The same filters as "Открыть".
    EXPECT_EQ(dialogs.fileDialogs.back().nameFilters, dialogs.fileDialogs.front().nameFilters);
    // x = 370 lies 20 pixels along a segment that starts at 390, clear of both ends. One pixel is
    // enough for a solid line, while the dashed ones need the whole walk.
    for (int y : c.matchedRows)
        EXPECT_EQ(user.Pixel(370, 200 + y), kRed) << y;
    for (int y : c.missingRows)
        EXPECT_TRUE(Dashed(y, Rgb(kMissingLineColor))) << y;
    for (int y : c.extraRows)
        EXPECT_EQ(user.Pixel(370, 200 + y), Rgb(kExtraLineColor)) << y;
    // The reference must not become the current file: the name and the status bar still show the
    // student's.
    EXPECT_EQ(currentFileName, QFile::encodeName(student).toStdString());
    EXPECT_EQ(user.StatusText(), student);
    EXPECT_EQ(user.Editor()->toPlainText(), editorText);
    EXPECT_EQ(form->model().Line(0), model.Line(0));
    EXPECT_EQ(form->model().Line(1), model.Line(1));

    // The picture stays until the next picture command.
    const QImage compared = user.Picture();
    // Gives events that are still pending a chance to run, so a late repaint that wiped the
    // comparison would be noticed.
    QTest::qWait(10);
    EXPECT_EQ(user.Picture(), compared);
    // An ordinary picture command draws the student's model alone, so no pixel in the colour of
    // extra lines may remain.
    user.Click(Control::kShowAllLinesButton);
    EXPECT_EQ(user.CountPixels(Rgb(kExtraLineColor)), 0);
}

// In ReversedAndRepeatedMatch the student's first line is Segment(0, 10) with its ends swapped,
// and the second is the same segment again. Three lines of the student thus match two of the
// reference, and the count is 2 with none extra: direction does not matter and a repeat is not
// counted. In OneMissingOneExtra the row 40 is only in the reference and the row 50 only in the
// student's model.
INSTANTIATE_TEST_SUITE_P(Models, ReferenceComparisonTest,
                         ::testing::Values(ComparisonCase{"OneMissingOneExtra",
                                                          Segment(0, 10) + Segment(1, 20) + Segment(2, 50),
                                                          Segment(0, 10) + Segment(1, 20) + Segment(2, 40),
                                                          u"Совпадает линий: 2. Не хватает: 1. Лишних: 1."_s,
                                                          {10, 20},
                                                          {40},
                                                          {50}},
                                           ComparisonCase{"ReversedAndRepeatedMatch",
                                                          "0 50 10 0 10 10 0\r\n" + Segment(1, 10) + Segment(2, 20),
                                                          Segment(0, 10) + Segment(1, 20),
                                                          u"Совпадает линий: 2. Не хватает: 0. Лишних: 0."_s,
                                                          {10, 20},
                                                          {},
                                                          {}},
                                           ComparisonCase{"NothingInCommon",
                                                          Segment(0, 30),
                                                          Segment(0, 40) + Segment(1, 50),
                                                          u"Совпадает линий: 0. Не хватает: 2. Лишних: 1."_s,
                                                          {},
                                                          {40, 50},
                                                          {30}}),
                         [](const auto& param) { return std::string(param.param.label); });

// Without a parameter, so that single tests can use TEST_F. The cases that share one course take
// the class derived from it below.
class ReferenceProblemTest : public WindowTest {};

struct ReferenceProblem {
    // Serves as the end of the test's name, like the label of ComparisonCase.
    const char* label;
    // Makes the reference at the path.
    std::function<void(const QString& path)> make;
    // The one message, its icon, and how its details start (PATH for the
    // path).
    QString text;
    MessageIcon icon;
    // Compared only as a beginning, so an empty value accepts whatever details there are.
    QString details;
};

void PrintTo(const ReferenceProblem& c, std::ostream* out)
{
    *out << c.label;
}

class ReferenceProblemCaseTest : public ReferenceProblemTest, public ::testing::WithParamInterface<ReferenceProblem> {};

// The student's model holds two right lines; a reference that cannot be read
// whole is reported and compares nothing, so no right line is marked extra.
TEST_P(ReferenceProblemCaseTest, IsReportedAndComparesNothing)
{
    const ReferenceProblem& c = GetParam();
    // No file is opened here: noname.txt is the current file name at the start, as the last check
    // confirms, and the command draws the lines from it.
    WriteBytes(Path(u"noname.txt"_s), Segment(0, 10) + Segment(1, 20));
    user.Choose(Control::kShowAllLines);
    const QImage before = user.Picture();
    dialogs.messages.clear();
    const QString reference = Path(u"teacher.txt"_s);
    // Runs before the comparison, so the path is already in the state the case needs. The Missing
    // case leaves nothing there.
    c.make(reference);
    dialogs.fileAnswers.push_back(reference);

    user.Choose(Control::kCompareWithReference);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The folder is not known when the cases are built, so PATH stands in their texts until now.
    // The replacement works on a copy because the case is const.
    EXPECT_EQ(dialogs.messages[0].text, QString(c.text).replace(u"PATH"_s, reference));
    EXPECT_EQ(dialogs.messages[0].icon, c.icon);
    EXPECT_TRUE(dialogs.messages[0].details.startsWith(QString(c.details).replace(u"PATH"_s, reference)))
        << qPrintable(dialogs.messages[0].details);
    // The picture from before must stay as it was to the last pixel, with no legend and no
    // recoloured line.
    EXPECT_EQ(user.Picture(), before);
    EXPECT_EQ(user.CountPixels(Rgb(kExtraLineColor)), 0);
    EXPECT_EQ(currentFileName, "noname.txt");
}

// OnlyPoints holds one line whose two ends are both 5 5 5, so it has no length and counts as no
// line, just as in an empty file. TooLargeForTheEditor writes 1048577 bytes, one more than 1 MiB,
// and thus tests the limit right at its edge.
INSTANTIATE_TEST_SUITE_P(
    References, ReferenceProblemCaseTest,
    ::testing::Values(ReferenceProblem{"BadNumber",
                                       [](const QString& path) {
                                           WriteBytes(path, Segment(0, 10) + "1 10 2x 0 50 20 0\r\n");
                                       },
                                       QString::fromUtf8(kBadNumbersMessage), MessageIcon::Error,
                                       u"PATH\nСтрока 2, позиция 6: «2x»"_s},
                      ReferenceProblem{"MoreThanFiftyLines",
                                       [](const QString& path) {
                                           QByteArray bytes;
                                           // Numbers 0 to 50 make 51 lines, the smallest count
                                           // above the fifty that fit.
                                           for (int i = 0; i < 51; ++i)
                                               bytes += Segment(i, i);
                                           WriteBytes(path, bytes);
                                       },
                                       QString::fromUtf8(kMoreThanCapacityMessage),
                                       MessageIcon::Warning,
                                       {}},
                      ReferenceProblem{"Empty", [](const QString& path) { WriteBytes(path, "\r\n"); },
                                       u"Эталон не содержит линий."_s, MessageIcon::Warning, u"PATH"_s},
                      ReferenceProblem{"OnlyPoints", [](const QString& path) { WriteBytes(path, "0 5 5 5 5 5 5\r\n"); },
                                       u"Эталон не содержит линий."_s, MessageIcon::Warning, u"PATH"_s},
                      ReferenceProblem{"Missing",
                                       [](const QString&) {},
                                       u"Не удалось открыть файл PATH: нет такого файла."_s,
                                       MessageIcon::Error,
                                       {}},
                      ReferenceProblem{"Folder",
                                       [](const QString& path) { QDir().mkdir(path); },
                                       u"Не удалось открыть файл PATH: это папка."_s,
                                       MessageIcon::Error,
                                       {}},
                      ReferenceProblem{"TooLargeForTheEditor",
                                       [](const QString& path) { WriteBytes(path, QByteArray(1024 * 1024 + 1, ' ')); },
                                       u"Не удалось открыть файл PATH: файл больше, чем вмещает редактор (1 МиБ)"_s,
                                       MessageIcon::Error,
                                       {}}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(ReferenceProblemTest, TheDialogSaysWhatItIsFor)
{
    // No file answer is queued: the title is recorded when the dialog is asked for, so no file has
    // to be chosen.
    user.Choose(Control::kCompareWithReference);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].title, u"Выберите эталон"_s);
}

// The legend's three sample lines, 16 pixels long, 150 pixels left of the
// area's right side, at 7, 23 and 39 pixels below the top of its 56 pixels.
class ComparisonLegendTest : public WindowTest {
protected:
    // Works out the corner from the present size of the area, so the same check holds after each
    // resize. The picture must also fill the area exactly.
    void ExpectLegendInTheCorner() const
    {
        const QSize size = user.Area()->size();
        const int left = size.width() - kComparisonLegendWidth;
        const int top = size.height() - kComparisonLegendHeight;
        EXPECT_EQ(user.Picture().size(), size);
        for (int step = 0; step < 16; ++step) {
            EXPECT_EQ(user.Pixel(left + step, top + 7), kRed) << step;
            // The dashes follow the same rhythm as in the plan: of the 16 steps, 0 to 3, 7 to 10
            // and 14 to 15 are drawn. The gaps are not checked.
            if (step % 7 < 4) {
                EXPECT_EQ(user.Pixel(left + step, top + 23), Rgb(kMissingLineColor)) << step;
            }
            EXPECT_EQ(user.Pixel(left + step, top + 39), Rgb(kExtraLineColor)) << step;
        }
    }
};

TEST_F(ComparisonLegendTest, StaysInTheVisibleCornerAsTheWindowChangesSize)
{
    const QString reference = Path(u"teacher.txt"_s);
    // Row 10 is in both files, 50 only in the student's and 40 only in the reference, so the
    // picture has a line of each kind.
    WriteBytes(Path(u"noname.txt"_s), Segment(0, 10) + Segment(1, 50));
    WriteBytes(reference, Segment(0, 10) + Segment(1, 40));
    user.Choose(Control::kShowAllLines);
    dialogs.fileAnswers.push_back(reference);
    user.Choose(Control::kCompareWithReference);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(ExpectLegendInTheCorner());
    // Kept to be compared with the picture after the window has grown and shrunk back.
    const QImage atStart = user.Picture();
    const QSize startSize = form->size();

    // Larger, and back: the picture stays where it was, the legend follows
    // the corner.
    ASSERT_NO_FATAL_FAILURE(user.ShowWindow());
    ASSERT_NO_FATAL_FAILURE(ExpectLegendInTheCorner());
    // The student's extra line at Y 50 is drawn at 200 + 50 = 250, the same place as before the
    // window grew.
    EXPECT_EQ(user.Pixel(370, 250), Rgb(kExtraLineColor));
    form->resize(startSize);
    // A resize reaches the area only through later events, so wait until it has its first size
    // again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.Area()->size() == atStart.size(); }));
    ASSERT_NO_FATAL_FAILURE(ExpectLegendInTheCorner());
    // Comparing the whole picture also catches remains of the legend at the corner of the larger
    // window.
    EXPECT_TRUE(user.Picture() == atStart);
    // What the screen shows below the toolbar is the picture.
    const QRect shown(0, 40, atStart.width(), atStart.height() - 40);
    // QImage compares formats as well as pixels, so the grabbed image is converted first. The top
    // 40 rows are left out on both sides.
    EXPECT_TRUE(user.Area()->grab(shown).toImage().convertToFormat(QImage::Format_RGB32) == atStart.copy(shown));
}

// With no answer queued, the file dialog comes back as cancelled, and the command must end without
// a message or a new picture.
TEST_F(ReferenceProblemTest, CancelDoesNothing)
{
    const QImage before = user.Picture();
    user.Choose(Control::kCompareWithReference);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(user.Picture(), before);
}

} // namespace
