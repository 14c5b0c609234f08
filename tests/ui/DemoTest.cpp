// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include "AboutWindow.h"
#include "AuthorWindow.h"
#include "ReportError.h"

#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// Works the demo button and the information commands through the real window and checks panels,
// editor, model, pixels and recorded messages. Every test starts in an empty folder, so the demo
// finds demo1.txt there if CopyDemoFile ran first; otherwise the missing-file path is taken. The
// six lines below are the expected text in both cases, joined with a line feed for the editor and
// with CRLF for the saved file. Red pixels at known points then show that the pyramid was drawn in
// the expected view.
const QStringList kDemonstrationLines = {
    u" 0 40 10  0  0 10  0"_s, u" 1  0 10  0 20 40  0"_s, u" 2 20 40  0 40 10  0"_s,
    u" 3 40 10  0 20 20 40"_s, u" 4  0 10  0 20 20 40"_s, u" 5 20 40  0 20 20 40"_s,
};

// One pixel of the pyramid in each orthogonal view: the base edge (40,10,0)-
// (0,10,0) in plan, the vertical edge (20,40,0)-(20,20,40) in front, the base
// edge (0,10,0)-(20,40,0) in side view.
const QPoint kPyramidInViews[] = {{380, 210}, {380, 180}, {425, 200}};

// The first corner, (40,10,0), in the isometric view.
constexpr QPoint kCornerInIsometricView(378, 220);

class DemoTest : public WindowTest {
protected:
    void CopyDemoFile() const
    {
        // The file that ships with the program, from the source tree.
        const QString shipped = QStringLiteral(WIREFRAME_DEMO_FILE);
        // QFile::copy refuses to overwrite, so this has to run before anything creates demo1.txt.
        // A failure returns from this helper alone; the test itself goes on.
        ASSERT_TRUE(QFile::copy(shipped, Path(u"demo1.txt"_s))) << shipped.toStdString();
    }

    QFrame* Panel(const char* name) const { return user.Find<QFrame>(name); }
    QString BoxText(int number) const
    {
        return user.Find<QLineEdit>(("Edit" + std::to_string(number)).c_str())->text();
    }
};

TEST_F(DemoTest, OpensBothPanelsAndDrawsThePyramid)
{
    CopyDemoFile();
    user.OpenDebugger();
    // Moved off 0 so that the later check for 0 proves the demo resets the selector.
    user.Find<QSpinBox>(Control::kLineSelector)->setValue(3);
    // The panel is already open, so this press closes it and leaves the demo to open it again.
    user.Click(Control::kDebuggerButton);

    user.Click(Control::kDemoButton);

    EXPECT_TRUE(Panel(Control::kDebugger)->isVisible());
    EXPECT_TRUE(Panel(Control::kEditor)->isVisible());
    EXPECT_EQ(user.StatusText(), u"demo1.txt"_s);
    EXPECT_EQ(user.Editor()->toPlainText(), kDemonstrationLines.join(u'\n'));
    EXPECT_EQ(user.Find<QSpinBox>(Control::kLineSelector)->value(), 0);
    const QStringList boxes = {BoxText(1), BoxText(2), BoxText(3), BoxText(4), BoxText(5), BoxText(6)};
    EXPECT_EQ(boxes, QStringList({u"40"_s, u"0"_s, u"10"_s, u"10"_s, u"0"_s, u"0"_s}));
    for (const QPoint& point : kPyramidInViews)
        EXPECT_EQ(user.Pixel(point.x(), point.y()), kRed) << point.x() << ", " << point.y();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DemoTest, SecondDemoHidesThePanelsTheFirstShowed)
{
    CopyDemoFile();
    user.Click(Control::kDemoButton);
    user.Click(Control::kDemoButton);

    EXPECT_TRUE(Panel(Control::kDebugger)->isHidden());
    EXPECT_TRUE(Panel(Control::kEditor)->isHidden());
}

TEST_F(DemoTest, KeepsTheChosenView)
{
    CopyDemoFile();
    user.Choose(Control::kIsometricView);

    user.Click(Control::kDemoButton);

    EXPECT_EQ(form->model().viewKind, 1);
    EXPECT_EQ(user.Pixel(kCornerInIsometricView.x(), kCornerInIsometricView.y()), kRed);
    // Red at the plan's probe point would mean the demo had gone back to the orthogonal views.
    EXPECT_NE(user.Pixel(kPyramidInViews[0].x(), kPyramidInViews[0].y()), kRed);
}

TEST_F(DemoTest, WithoutDemoFileReportsItAndSaveWritesTheExample)
{
    user.Click(Control::kDemoButton);

    EXPECT_EQ(user.Pixel(450, 200), kBlue);
    EXPECT_EQ(user.CountPixels(kRed), 0);
    ExpectOnlyMessage(kApplicationTitle, u"Cannot open file demo1.txt."_s, MessageIcon::Error);
    EXPECT_EQ(user.Editor()->toPlainText(), kDemonstrationLines.join(u'\n'));
    // The name is taken over although the file could not be opened, which is why the save below
    // creates demo1.txt.
    EXPECT_EQ(currentFileName, "demo1.txt");

    user.Choose(Control::kSave);
    EXPECT_EQ(ReadBytes(Path(u"demo1.txt"_s)), kDemonstrationLines.join(u"\r\n"_s).toUtf8());
    user.Choose(Control::kShowAllLines);
    for (const QPoint& point : kPyramidInViews)
        EXPECT_EQ(user.Pixel(point.x(), point.y()), kRed) << point.x() << ", " << point.y();
    // Still the one message from the failed open: neither the save nor the redraw added another.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(DemoTest, InformationCommandsShowTheirWindows)
{
    // Built when first asked for, once.
    EXPECT_EQ(form->findChild<AboutWindow*>(), nullptr);
    EXPECT_EQ(form->findChild<AuthorWindow*>(), nullptr);

    user.Choose(Control::kAbout);
    auto* about = user.Find<AboutWindow>(Control::kAboutWindow);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // Hidden first, so the button has to bring back this same window rather than build a second
    // one.
    about->hide();
    user.Click(Control::kAboutButton);
    EXPECT_EQ(user.Find<AboutWindow>(Control::kAboutWindow), about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(form->findChild<AuthorWindow*>(), nullptr);
    user.Choose(Control::kAboutAuthor);
    auto* aboutAuthor = user.Find<AuthorWindow>(Control::kAuthorWindow);
    ASSERT_NE(aboutAuthor, nullptr);
    EXPECT_TRUE(aboutAuthor->isVisible());
}

} // namespace
