// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include "DrawingAreaLook.h"
#include "PdfTools.h"
#include "RenderOptions.h"
#include "RenderRun.h"
#include "ViewKind.h"

#include <QDate>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Checks that pictures saved through the window match those the render command writes for the same
// model, and which PDF files the command leaves behind. SetUp writes the model and makes it the
// window's current file. SavedByTheWindow then drives the window until a file is saved, while
// Render runs the command inside the test with the "out" folder as its target. PNG files are
// compared byte for byte, PDF files by their text and by pages turned into PNG. A view index from
// 0 to 2 links both sides, so the two tables and ViewKind must keep the same order.
const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n"
                          " 3 40 10  0 20 20 40\r\n 4  0 10  0 20 20 40\r\n 5 20 40  0 20 20 40\r\n"
                          " 6 -900 700 -500 800 -600 900\r\n 7 -30 0 120 0 0 100\r\n";

const char* const kViewNames[] = {"orto", "iso", "dim"};
const char* const kViewItems[] = {Control::kOrthogonalView, Control::kIsometricView, Control::kDimetricView};

QString Caption(int view)
{
    // The index is cast unchecked, so it has to be a ViewKind value: 0 for orto, 1 for iso, 2 for
    // dim, as in kViewNames.
    return QString::fromUtf8(ViewCaption(ViewKind(view)));
}

// The window's picture files against those wireframe-render writes for the
// same model file.
class RenderedFilesTest : public WindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only returns from the base's SetUp; the macro ends this one
        // too.
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        model = Path(u"student.txt"_s);
        WriteBytes(model, kModel);
        currentFileName = QFile::encodeName(model).toStdString();
    }

    // "Все линии" in the view, then "Сохранить рисунок..." into the file.
    QString SavedByTheWindow(int view, const QString& name)
    {
        user.Choose(kViewItems[view]);
        user.Choose(Control::kShowAllLines);
        // Queued before the save item is chosen, because the dialog takes its answer while Choose
        // runs.
        dialogs.fileAnswers.push_back(Path(name));
        user.Choose(Control::kSavePicture);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(dialogs.messages.empty());
        return Path(name);
    }

    RenderRun Render(const QStringList& options, const QStringList& files) const
    {
        return RenderRun::Of(options + QStringList{u"-o"_s, Path(u"out"_s)} + files);
    }

    QString Out(const QString& name) const { return Path(u"out/"_s + name); }

    QString model;
};

// At the size the window starts with, the same file byte for byte.
TEST_F(RenderedFilesTest, WindowsPngIsWireframeRendersPng)
{
    ASSERT_EQ(user.Area()->size(), DrawingAreaLook::kStartSize);
    for (int view = 0; view < 3; ++view) {
        SCOPED_TRACE(kViewNames[view]);
        const QString saved = SavedByTheWindow(view, QStringLiteral("window-%1.png").arg(view));
        const RenderRun run = Render({u"--view"_s, QLatin1String(kViewNames[view])}, {model});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const QByteArray rendered = ReadBytes(Out(u"student-"_s + QLatin1String(kViewNames[view]) + u".png"_s));
        // Two empty files would pass the comparison below, so the size is checked first.
        EXPECT_GT(rendered.size(), 1000);
        // Compared inside EXPECT_TRUE to keep the bytes of a PNG out of the failure message.
        EXPECT_TRUE(ReadBytes(saved) == rendered);
    }
}

TEST_F(RenderedFilesTest, WindowsPdfIsWireframeRendersPdf)
{
    for (int view = 0; view < 3; ++view) {
        SCOPED_TRACE(kViewNames[view]);
        const QString saved = SavedByTheWindow(view, QStringLiteral("window-%1.pdf").arg(view));
        const RenderRun run = Render({u"--pdf"_s, u"--view"_s, QLatin1String(kViewNames[view])}, {model});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const QString rendered = Out(u"student-"_s + QLatin1String(kViewNames[view]) + u".pdf"_s);
        // 842 by 595 points is A4 lying on its long side.
        EXPECT_EQ(PdfTools::Info(rendered, u"Page size"_s), u"842 x 595 pts (A4)"_s);
        EXPECT_EQ(PdfTools::Text(rendered), PdfTools::Text(saved));
        // The first page at 50 dots per inch. Pages are compared as drawn, since PDF files can
        // differ in bytes, for instance in their creation time, and still look the same.
        const QByteArray page = PdfTools::PagePng(rendered, 1, 50);
        EXPECT_FALSE(page.isEmpty());
        EXPECT_TRUE(page == PdfTools::PagePng(saved, 1, 50));
    }
}

TEST_F(RenderedFilesTest, PdfGoesBesideThePngOfEachFileWithItsCaption)
{
    // The date is taken before and after the run, and either is accepted below, so a run across
    // midnight still passes.
    const QString dayBefore = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    const QString second = Path(u"second.txt"_s);
    // The first 20 bytes are the whole first segment without its line break, so this model ends in
    // an unfinished line.
    WriteBytes(second, kModel.left(20));

    const RenderRun run = Render({u"--pdf"_s}, {model, second});

    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // No --view is given, so the "orto" in the names is the default view.
    EXPECT_EQ(QDir(Path(u"out"_s)).entryList(QDir::Files),
              QStringList({u"second-orto.pdf"_s, u"second-orto.png"_s, u"student-orto.pdf"_s, u"student-orto.png"_s}));
    const QString today = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    for (const QString& name : {u"student"_s, u"second"_s}) {
        // The view's title, then the caption.
        const QStringList text = PdfTools::Text(Out(name + u"-orto.pdf"_s)).trimmed().split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(text.size(), 2) << text.join(u'|').toStdString();
        EXPECT_EQ(text[0], u"Orto"_s);
        EXPECT_TRUE(text[1] == name + u".txt — "_s + Caption(0) + u" — "_s + dayBefore
                    || text[1] == name + u".txt — "_s + Caption(0) + u" — "_s + today)
            << text[1].toStdString();
        EXPECT_EQ(PdfTools::Info(Out(name + u"-orto.pdf"_s), u"Pages"_s), u"1"_s);
    }
}

TEST_F(RenderedFilesTest, EveryViewGetsAPageOfItsOwn)
{
    const RenderRun run = Render({u"--pdf"_s, u"--view"_s, u"all"_s}, {model});

    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const QString pdf = Out(u"student-all.pdf"_s);
    EXPECT_EQ(PdfTools::Info(pdf, u"Pages"_s), u"3"_s);
    const QStringList pages = PdfTools::Text(pdf).split(u'\f');
    // A form feed after the last page leaves an empty piece behind it, so there may be more than
    // three.
    ASSERT_GE(pages.size(), 3);
    for (int view = 0; view < 3; ++view) {
        SCOPED_TRACE(kViewNames[view]);
        EXPECT_TRUE(pages[view].contains(u"student.txt — "_s + Caption(view) + u" — "_s)) << pages[view].toStdString();
        // The same page as the window's in that view.
        const QString saved = SavedByTheWindow(view, QStringLiteral("window-%1.pdf").arg(view));
        EXPECT_TRUE(PdfTools::PagePng(pdf, view + 1, 30) == PdfTools::PagePng(saved, 1, 30));
    }
}

TEST_F(RenderedFilesTest, PdfThatCannotBeWrittenIsAProblemOfItsFile)
{
    // A folder that already has the PDF's name makes writing that file fail.
    ASSERT_TRUE(QDir().mkpath(Out(u"student-orto.pdf"_s)));

    const RenderRun run = Render({u"--pdf"_s}, {model});

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(("cannot write " + Out(u"student-orto.pdf"_s)).toStdString()), std::string::npos) << run.out;
    EXPECT_TRUE(QFile::exists(Out(u"student-orto.png"_s)));
    // The folder in the way stays empty, and the listing below, hidden entries included, shows
    // that no partly written file is left beside it.
    EXPECT_TRUE(QDir(Out(u"student-orto.pdf"_s)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(QDir(Path(u"out"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({u"student-orto.pdf"_s, u"student-orto.png"_s}));
}

TEST_F(RenderedFilesTest, WithoutPdfThereIsNoPdfAndHelpTellsOfIt)
{
    const RenderRun run = Render({}, {model});
    ASSERT_EQ(run.status, 0);
    EXPECT_FALSE(QFile::exists(Out(u"student-orto.pdf"_s)));
    EXPECT_TRUE(RenderOptions::HelpText().contains(u"  --pdf "_s));
}

} // namespace
