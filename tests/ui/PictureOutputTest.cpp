// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include "ComparisonPicture.h"
#include "DrawingAreaLook.h"
#include "FileSizeLimit.h"
#include "PdfTools.h"
#include "Projection.h"
#include "QtUserDialogs.h"
#include "ReportError.h"
#include "SmallFileSystem.h"
#include "ViewKind.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The demonstration model and a line that leaves the picture on every side.
const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n"
                          " 3 40 10  0 20 20 40\r\n 4  0 10  0 20 20 40\r\n 5 20 40  0 20 20 40\r\n"
                          " 6 -900 700 -500 800 -600 900\r\n";

const char* const kViewItems[] = {Control::kOrthogonalView, Control::kIsometricView, Control::kDimetricView};

// Every line of an SVG file as "COLOUR X0,Y0 X1,Y1", with the stroke colour of
// the group it is in, sorted.
QStringList StrokesIn(const QByteArray& svg)
{
    QStringList strokes;
    QXmlStreamReader reader(svg);
    QStringList colours{u"none"_s};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString stroke = reader.attributes().value(u"stroke"_s).toString();
            colours.push_back(stroke.isEmpty() ? colours.back() : stroke);
            if (reader.name() == u"polyline" || reader.name() == u"path")
                strokes << colours.back() + u' ' + reader.attributes().value(u"points"_s).toString().trimmed();
        } else if (reader.isEndElement()) {
            colours.pop_back();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    strokes.sort();
    return strokes;
}

QString Stroke(const QString& colour, double x0, double y0, double x1, double y1)
{
    return QStringLiteral("%1 %2,%3 %4,%5").arg(colour).arg(x0).arg(y0).arg(x1).arg(y1);
}

class PictureOutputTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        model = Path(u"student.txt"_s);
        WriteBytes(model, kModel);
        currentFileName = QFile::encodeName(model).toStdString();
    }

    void ShowAllLines(int view = 0)
    {
        user.Choose(kViewItems[view]);
        user.Choose(Control::kShowAllLines);
        ASSERT_TRUE(dialogs.messages.empty());
    }

    void SavePicture(const QString& path)
    {
        dialogs.fileAnswers.push_back(path);
        user.Choose(Control::kSavePicture);
    }

    // The model against a reference of its first six lines: line 6 is extra,
    // none is missing.
    void CompareWithTheFirstSixLines()
    {
        const QString reference = Path(u"teacher.txt"_s);
        WriteBytes(reference, kModel.left(kModel.indexOf(" 6 ")));
        dialogs.fileAnswers.push_back(reference);
        user.Choose(Control::kCompareWithReference);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        ASSERT_EQ(dialogs.messages[0].text, u"Совпадает линий: 6. Не хватает: 0. Лишних: 1."_s);
        dialogs.messages.clear();
    }

    // What is in the working folder besides the model.
    QStringList Written() const
    {
        QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.removeAll(u"student.txt"_s);
        return entries;
    }

    static QString Today() { return QDate::currentDate().toString(u"dd.MM.yyyy"_s); }

    // The page's text names the model file, the view and the day.
    static void ExpectCaption(const QString& text, int view, const QString& dayBefore)
    {
        EXPECT_TRUE(text.contains(u"student.txt — "_s + QString::fromUtf8(ViewCaption(ViewKind(view))) + u" — "_s))
            << text.toStdString();
        EXPECT_TRUE(text.contains(dayBefore) || text.contains(Today())) << text.toStdString();
    }

    QString model;
};

TEST_F(PictureOutputTest, SaveAsksForAPngSvgOrPdfNamedAfterTheModel)
{
    user.Choose(Control::kSavePicture);

    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    const FileDialogOptions& asked = dialogs.fileDialogs[0];
    EXPECT_EQ(asked.nameFilters,
              QStringList({u"Рисунок PNG (*.png)"_s, u"Рисунок SVG (*.svg)"_s, u"Документ PDF (*.pdf)"_s}));
    EXPECT_EQ(asked.defaultSuffix, u"png"_s);
    EXPECT_EQ(asked.initialName, Path(u"student.png"_s));
    // Cancelled: nothing written, nothing said.
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// At a larger size, and at the size the window starts with when it is made
// smaller again, when the area's image is larger than what it shows.
TEST_F(PictureOutputTest, PngIsThePictureOnTheScreen)
{
    // The line out of range is remarked on below the editor: the window
    // starts with room for that.
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const QSize startSize = form->size();
    for (const bool larger : {true, false}) {
        SCOPED_TRACE(larger ? "larger" : "start size");
        if (larger) {
            ASSERT_NO_FATAL_FAILURE(user.ShowWindow());
        } else {
            form->resize(startSize);
            ASSERT_TRUE(QTest::qWaitFor([&] { return user.Area()->size() == DrawingAreaLook::kStartSize; }));
        }
        ASSERT_NO_FATAL_FAILURE(ShowAllLines());
        const QString path = Path(larger ? u"larger.png"_s : u"start.png"_s);
        SavePicture(path);

        EXPECT_TRUE(dialogs.messages.empty());
        const QImage saved(path);
        EXPECT_EQ(saved.size(), user.Area()->size());
        EXPECT_GT(user.CountPixels(kRed), 300);
        EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == user.Area()->image());
    }
}

TEST_F(PictureOutputTest, SvgHoldsTheLinesOfThePicture)
{
    // The demonstration's six lines, all inside the picture.
    WriteBytes(model, kModel.left(kModel.indexOf(" 6 ")));
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const QString path = Path(u"picture.svg"_s);
    SavePicture(path);
    ASSERT_TRUE(dialogs.messages.empty());

    // Each line from the centre of its first pixel to the centre of its end
    // pixel; a line of no length is not drawn.
    QStringList expected = {Stroke(u"#0000ff"_s, 300.5, 200.5, 500.5, 200.5),
                            Stroke(u"#0000ff"_s, 400.5, 100.5, 400.5, 300.5)};
    const auto projection = MakeProjection(form->model());
    ASSERT_NE(projection, nullptr);
    for (int view = 0; view < projection->ViewCount(); ++view)
        for (const ModelLine& line : form->model().Lines(6)) {
            const ScreenPoint a = projection->Project(view, {line.Xn, line.Yn, line.Zn});
            const ScreenPoint b = projection->Project(view, {line.Xk, line.Yk, line.Zk});
            if (a.x != b.x || a.y != b.y)
                expected << Stroke(u"#ff0000"_s, a.x + 0.5, a.y + 0.5, b.x + 0.5, b.y + 0.5);
        }
    expected.sort();
    // Line 0 is a point in the side view.
    EXPECT_EQ(expected.size(), 2 + 6 * 3 - 1);
    EXPECT_EQ(StrokesIn(ReadBytes(path)), expected);
    const QString text = QString::fromUtf8(ReadBytes(path));
    EXPECT_TRUE(text.contains(u">Orto</text>"_s));
    EXPECT_TRUE(text.contains(u"viewBox=\"0 0 632 416\""_s));
}

// Once the window has been larger, as well: the legend is in the corner the
// screen shows.
TEST_F(PictureOutputTest, TheLegendIsTheSameOnTheScreenInThePngAndInTheSvg)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const QSize startSize = form->size();
    ASSERT_NO_FATAL_FAILURE(user.ShowWindow());
    ASSERT_NO_FATAL_FAILURE(CompareWithTheFirstSixLines());
    form->resize(startSize);
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.Area()->size() == DrawingAreaLook::kStartSize; }));
    const QString png = Path(u"compared.png"_s);
    const QString svg = Path(u"compared.svg"_s);
    SavePicture(png);
    SavePicture(svg);
    ASSERT_TRUE(dialogs.messages.empty());

    const int left = DrawingAreaLook::kStartSize.width() - kComparisonLegendWidth;
    const int top = DrawingAreaLook::kStartSize.height() - kComparisonLegendHeight;
    const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(saved == user.Area()->image());
    EXPECT_EQ(saved.pixel(left + 8, top + 7), kRed);
    EXPECT_EQ(saved.pixel(left + 8, top + 39), qRgb(kExtraLineColor.r, kExtraLineColor.g, kExtraLineColor.b));
    const QStringList strokes = StrokesIn(ReadBytes(svg));
    EXPECT_TRUE(strokes.contains(Stroke(u"#ff0000"_s, left + 0.5, top + 7.5, left + 16.5, top + 7.5)))
        << strokes.join(u'\n').toStdString();
    EXPECT_TRUE(strokes.contains(Stroke(u"#ff00ff"_s, left + 0.5, top + 39.5, left + 16.5, top + 39.5)))
        << strokes.join(u'\n').toStdString();
    const QString text = QString::fromUtf8(ReadBytes(svg));
    for (const QString& entry : {u"совпадают 6"_s, u"не хватает 0"_s, u"лишние 1"_s})
        EXPECT_TRUE(text.contains(u'>' + entry + u"</text>"_s)) << entry.toStdString();
}

// In a low window the screen's legend would lie in the frame, right of the
// origin; on the page it has a box of its own, on top of the caption.
TEST_F(PictureOutputTest, OnThePageTheLegendStandsOnTheCaptionAndNotInThePicture)
{
    form->resize(form->width(), 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.Area()->height() < 270; }));
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    ASSERT_NO_FATAL_FAILURE(CompareWithTheFirstSixLines());
    const QString pdf = Path(u"compared.pdf"_s);
    SavePicture(pdf);
    ASSERT_TRUE(dialogs.messages.empty());

    const QString text = PdfTools::Text(pdf);
    for (const QString& entry : {u"совпадают 6"_s, u"не хватает 0"_s, u"лишние 1"_s})
        EXPECT_EQ(text.count(entry), 1) << entry.toStdString() << "\n" << text.toStdString();
    // Nothing is missing: the one orange on the page is the legend's sample
    // line, above the caption's box at the frame's right side.
    const QImage page = QImage::fromData(PdfTools::PagePng(pdf, 1, 127));
    ASSERT_FALSE(page.isNull());
    const double dotsPerMm = page.width() / 297.0;
    QRect orange;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) > 80 && qGreen(c) < 235 && qBlue(c) < qGreen(c) - 30)
                orange |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(orange.isEmpty());
    EXPECT_GT(orange.left(), (292 - 60) * dotsPerMm);
    EXPECT_GT(orange.top(), (205 - 8 - 25) * dotsPerMm);
    EXPECT_LT(orange.bottom(), (205 - 8) * dotsPerMm);
}

TEST_F(PictureOutputTest, PdfIsAnA4LandscapePageCaptionedWithTheFileTheViewAndTheDate)
{
    const QString dayBefore = Today();
    for (int view = 0; view < 3; ++view) {
        SCOPED_TRACE(view);
        ASSERT_NO_FATAL_FAILURE(ShowAllLines(view));
        const QString path = Path(QStringLiteral("page%1.pdf").arg(view));
        SavePicture(path);

        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(PdfTools::Info(path, u"Page size"_s), u"842 x 595 pts (A4)"_s);
        EXPECT_EQ(PdfTools::Info(path, u"Pages"_s), u"1"_s);
        ExpectCaption(PdfTools::Text(path), view, dayBefore);
    }
}

TEST_F(PictureOutputTest, PrintingPrintsThePageOfThePdf)
{
    const QString dayBefore = Today();
    ASSERT_NO_FATAL_FAILURE(ShowAllLines(1));
    const QString saved = Path(u"saved.pdf"_s);
    SavePicture(saved);
    const QString printed = Path(u"printed.pdf"_s);
    dialogs.printAnswers.push_back(printed);

    user.Choose(Control::kPrint);

    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.printDialogs.size(), 1u);
    EXPECT_EQ(dialogs.printDialogs[0].pageSize().id(), QPageSize::A4);
    EXPECT_EQ(dialogs.printDialogs[0].orientation(), QPageLayout::Landscape);
    EXPECT_EQ(PdfTools::Info(printed, u"Page size"_s), u"842 x 595 pts (A4)"_s);
    EXPECT_EQ(PdfTools::Info(printed, u"Pages"_s), u"1"_s);
    ExpectCaption(PdfTools::Text(printed), 1, dayBefore);
    const QByteArray page = PdfTools::PagePng(printed, 1, 50);
    EXPECT_FALSE(page.isEmpty());
    EXPECT_TRUE(page == PdfTools::PagePng(saved, 1, 50));
}

TEST_F(PictureOutputTest, CancelledPrintingPrintsNothing)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    user.Choose(Control::kPrint);
    EXPECT_EQ(dialogs.printDialogs.size(), 1u);
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PictureOutputTest, APictureThatCannotBeWrittenIsReportedWithWhyAndLeavesNoFile)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.png"_s));
    const std::pair<QString, QString> cases[] = {
        {u"no such folder/picture.png"_s, u"нет такой папки"_s},
        {u"no such folder/picture.svg"_s, u"нет такой папки"_s},
        {u"no such folder/picture.pdf"_s, u"нет такой папки"_s},
        {u"folder.png"_s, u"это папка"_s},
    };
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name.toStdString());
        dialogs.messages.clear();
        SavePicture(Path(name));
        ExpectOnlyMessage(kApplicationTitle, u"Не удалось записать файл "_s + Path(name) + u": "_s + why + u"."_s,
                          MessageIcon::Error);
        EXPECT_EQ(Written(), QStringList{u"folder.png"_s});
        EXPECT_TRUE(QDir(Path(u"folder.png"_s)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
    // A folder is not a file to be replaced.
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(PictureOutputTest, PrintingToAFileThatCannotBeWrittenIsReported)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const QString unreachable = Path(u"no such folder/printed.pdf"_s);
    dialogs.printAnswers.push_back(unreachable);

    user.Choose(Control::kPrint);

    ExpectOnlyMessage(kApplicationTitle, u"Не удалось записать файл "_s + unreachable + u": нет такой папки."_s,
                      MessageIcon::Error);
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(PictureOutputTest, TheDialogSaysWhatItIsFor)
{
    user.Choose(Control::kSavePicture);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].title, u"Сохранить рисунок"_s);
}

// Нет brings the dialog back at the name given; Да replaces the file.
TEST_F(PictureOutputTest, ReplacingAFileIsAskedFirst)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const QString picture = Path(u"student.png"_s);
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "Да" : "Нет");
        WriteBytes(picture, "an earlier picture");
        dialogs.fileDialogs.clear();
        dialogs.questions.clear();
        dialogs.yesNoAnswers.push_back(replace);

        SavePicture(picture);

        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].title, kApplicationTitle);
        EXPECT_EQ(dialogs.questions[0].text, u"Файл student.png уже существует. Заменить его?"_s);
        EXPECT_TRUE(dialogs.messages.empty());
        if (replace) {
            EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
            EXPECT_TRUE(QImage(picture).convertToFormat(QImage::Format_RGB32) == user.Area()->image());
        } else {
            ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
            EXPECT_EQ(dialogs.fileDialogs[1].initialName, picture);
            EXPECT_EQ(ReadBytes(picture), "an earlier picture");
        }
    }
    // A new file is written without a question.
    dialogs.questions.clear();
    SavePicture(Path(u"new.png"_s));
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(QImage(Path(u"new.png"_s)).isNull());
}

// The dialog gives a name without a suffix the chosen filter's; a name with
// another suffix, the model's own name say, is no picture's.
TEST_F(PictureOutputTest, ANameThatIsNoPicturesIsRefusedAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    for (const QString& name : {u"student.txt"_s, u"picture"_s, u"picture.jpg"_s, u"picture.png.bak"_s}) {
        SCOPED_TRACE(name.toStdString());
        dialogs.messages.clear();
        SavePicture(Path(name));
        ExpectOnlyMessage(kApplicationTitle,
                          u"Не удалось сохранить рисунок в файл "_s + Path(name)
                              + u": имя должно оканчиваться на .png, .svg или .pdf."_s,
                          MessageIcon::Error);
        EXPECT_TRUE(Written().isEmpty());
    }
    EXPECT_EQ(ReadBytes(model), kModel);
    EXPECT_TRUE(dialogs.questions.empty());
}

// The suffix says the format, in any case: the bytes always match the name.
TEST_F(PictureOutputTest, TheNamesSuffixSaysTheFormat)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const std::pair<QString, QByteArray> cases[] = {
        {u"upper.PNG"_s, "\x89PNG"}, {u"upper.Svg"_s, "<?xml"}, {u"upper.PDF"_s, "%PDF"}};
    for (const auto& [name, start] : cases) {
        SCOPED_TRACE(name.toStdString());
        SavePicture(Path(name));
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_TRUE(ReadBytes(Path(name)).startsWith(start)) << ReadBytes(Path(name)).left(8).toStdString();
    }
}

// A full disk fails the write at its end; the earlier file stays byte for
// byte.
TEST_F(PictureOutputTest, OnAFullDiskTheEarlierFileStaysAndTheReasonIsShown)
{
    SmallFileSystem disk;
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    for (const QString& suffix : {u"png"_s, u"svg"_s, u"pdf"_s})
        WriteBytes(disk.Path(u"picture."_s + suffix), "an earlier picture");
    ASSERT_TRUE(disk.Fill());

    for (const QString& suffix : {u"png"_s, u"svg"_s, u"pdf"_s}) {
        SCOPED_TRACE(suffix.toStdString());
        const QString path = disk.Path(u"picture."_s + suffix);
        dialogs.messages.clear();
        dialogs.yesNoAnswers.push_back(true);
        SavePicture(path);
        ExpectOnlyMessage(kApplicationTitle, u"Не удалось записать файл "_s + path + u": нет места на устройстве."_s,
                          MessageIcon::Error);
        EXPECT_EQ(ReadBytes(path), "an earlier picture");
    }
    EXPECT_EQ(QDir(disk.Root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({u"filler"_s, u"picture.pdf"_s, u"picture.png"_s, u"picture.svg"_s}));
}

// Qt's printer would write into the file itself, and could not tell that a
// write failed: the earlier file would be torn.
TEST_F(PictureOutputTest, PrintingToAFileOnAFullDiskKeepsTheEarlierFileAndSaysWhy)
{
    SmallFileSystem disk;
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const QString printed = disk.Path(u"printed.pdf"_s);
    WriteBytes(printed, "an earlier page");
    ASSERT_TRUE(disk.Fill());
    dialogs.printAnswers.push_back(printed);

    user.Choose(Control::kPrint);

    ExpectOnlyMessage(kApplicationTitle, u"Не удалось записать файл "_s + printed + u": нет места на устройстве."_s,
                      MessageIcon::Error);
    EXPECT_EQ(ReadBytes(printed), "an earlier page");
}

// The same with a limit on the size of a file, which needs no root.
TEST_F(PictureOutputTest, PrintingToAFileBeyondTheFileSizeLimitKeepsTheEarlierFile)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const QString printed = Path(u"printed.pdf"_s);
    WriteBytes(printed, "an earlier page");
    dialogs.printAnswers.push_back(printed);
    {
        const FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.IsSet());
        user.Choose(Control::kPrint);
    }
    ExpectOnlyMessage(kApplicationTitle,
                      u"Не удалось записать файл "_s + printed + u": превышен допустимый размер файла."_s,
                      MessageIcon::Error);
    EXPECT_EQ(ReadBytes(printed), "an earlier page");
    EXPECT_EQ(Written(), QStringList{u"printed.pdf"_s});
}

// By its full path: Qt's print dialog takes a relative one as relative to
// the home folder, not to the working folder that "noname.txt" is in.
TEST_F(PictureOutputTest, PrintingAndSavingProposeAFileBesideTheModelByItsFullPath)
{
    for (const std::string& name : {QFile::encodeName(model).toStdString(), std::string("noname.txt")}) {
        SCOPED_TRACE(name);
        currentFileName = name;
        const QString stem = Path(QFileInfo(QString::fromStdString(name)).completeBaseName());
        dialogs.printProposals.clear();
        dialogs.fileDialogs.clear();
        user.Choose(Control::kPrint);
        user.Choose(Control::kSavePicture);
        ASSERT_EQ(dialogs.printProposals.size(), 1u);
        EXPECT_EQ(dialogs.printProposals[0], stem + u".pdf"_s);
        ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
        EXPECT_EQ(dialogs.fileDialogs[0].initialName, stem + u".png"_s);
    }
}

// A printer the print system cannot open: the page was not printed.
TEST_F(PictureOutputTest, APrintThatCannotStartIsReported)
{
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    dialogs.printAnswers.push_back(Path(u"printed.pdf"_s));
    dialogs.choosePrinter = [](QPrinter& printer) {
        printer.setOutputFileName({});
        printer.setPrinterName(u"Kabinet 214"_s);
    };

    user.Choose(Control::kPrint);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(u"Не удалось напечатать"_s))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(u": принтер недоступен."_s))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(Written().isEmpty());
}

// The student may turn the page in the print dialog: the page keeps the
// true scale, with the model's origin at the centre of the frame.
TEST_F(PictureOutputTest, APortraitPageKeepsTheTrueScaleAndTheTitle)
{
    const QString dayBefore = Today();
    ASSERT_NO_FATAL_FAILURE(ShowAllLines());
    const QString printed = Path(u"portrait.pdf"_s);
    dialogs.printAnswers.push_back(printed);
    dialogs.choosePrinter = [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Portrait); };

    user.Choose(Control::kPrint);

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(PdfTools::Info(printed, u"Page size"_s), u"595 x 842 pts (A4)"_s);
    const QString text = PdfTools::Text(printed);
    ExpectCaption(text, 0, dayBefore);
    EXPECT_TRUE(text.contains(u"Orto"_s)) << text.toStdString();
    // Line 0, (40,10,0)-(0,10,0), in plan from (360,210) to (400,210): 40 mm
    // long, ending 0.5 mm right of the frame's centre, (105, 148.5) mm.
    constexpr int kDotsPerMm = 5;
    const QImage page = QImage::fromData(PdfTools::PagePng(printed, 1, int(25.4 * kDotsPerMm)));
    ASSERT_EQ(page.width(), 210 * kDotsPerMm);
    const int row = int((148.5 + 10.5) * kDotsPerMm);
    int left = page.width();
    int right = -1;
    for (int x = 0; x < page.width(); ++x) {
        const QRgb c = page.pixel(x, row);
        if (qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_NEAR((right + 1 - left) / double(kDotsPerMm), 40.0, 0.5);
    EXPECT_NEAR((right + 1) / double(kDotsPerMm), 105.5, 0.5);
}

// The program's own dialog: its caption, its filters, and the format of the
// filter the student chooses for a name typed without a suffix.
TEST(PictureDialogTest, TheRealDialogSaysWhatItIsForAndTheChosenFilterGivesTheFormat)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Back to the folder and the name the other tests start from, however
    // this one ends.
    struct Restore {
        QString folder = QDir::currentPath();
        ~Restore()
        {
            QDir::setCurrent(folder);
            currentFileName = kDefaultFileName;
        }
    } restore;
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString model = folder.filePath(u"student.txt"_s);
    WriteBytes(model, kModel);
    currentFileName = QFile::encodeName(model).toStdString();
    QtUserDialogs dialogs;
    {
        MainWindow form(dialogs);
        WindowUser user(form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        user.Choose(Control::kShowAllLines);

        QString title;
        QStringList filters;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
            ASSERT_NE(types, nullptr);
            types->setCurrentIndex(1);
            emit types->activated(1);
            auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            ASSERT_NE(name, nullptr);
            name->setText(u"bare"_s);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        user.Choose(Control::kSavePicture);

        EXPECT_EQ(title, u"Сохранить рисунок"_s);
        EXPECT_EQ(filters,
                  QStringList({u"Рисунок PNG (*.png)"_s, u"Рисунок SVG (*.svg)"_s, u"Документ PDF (*.pdf)"_s}));
        EXPECT_TRUE(ReadBytes(folder.filePath(u"bare.svg"_s)).startsWith("<?xml"));
        EXPECT_FALSE(QFile::exists(folder.filePath(u"bare"_s)));
    }
}

} // namespace
