// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindow.h"
#include "AuthorWindow.h"
#include "ControlNames.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Runs one set of checks over two small text windows, each described by a row that holds a factory
// and the expected name, caption and geometry. The fixture builds a new window from its row before
// each test, and the tests then show it, close it and measure its text. Both windows must hide
// when closed and stay alive, as the same object is shown again later. Two plain tests at the end
// check the wording that belongs to one window alone.
struct WindowCase {
    const char* label;
    std::function<std::unique_ptr<InformationWindow>()> make;
    QString objectName;
    QString caption;
    QSize clientSize;
    QRect memoGeometry;
    QString buttonName;
    QRect buttonGeometry;
};

// Geometry is x, y, width, height inside the window. In the first row the memo ends at 8 + 337 =
// 345, which leaves 7 pixels above the button at 352.
const WindowCase windowCases[] = {
    {Control::kAboutWindow,
     [] { return std::make_unique<AboutWindow>(); },
     Control::kAboutWindow,
     "О программе версия 2.10 04.01.2001",
     {304, 379},
     {16, 8, 273, 337},
     Control::kAboutOkButton,
     {104, 352, 75, 25}},
    {Control::kAuthorWindow,
     [] { return std::make_unique<AuthorWindow>(); },
     Control::kAuthorWindow,
     "Об авторе",
     {292, 273},
     {16, 16, 257, 209},
     Control::kAuthorButton,
     {80, 232, 145, 33}},
};

// GoogleTest finds this overload by argument type and uses it in failure messages. Without it a
// struct is printed as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.label;
}

class InformationWindowTest : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override { window = GetParam().make(); }

    // Looked up by object name at each call, so a renamed control gives null here. The layout test
    // asserts on both lookups before it uses them.
    QPlainTextEdit* memo() const { return window->findChild<QPlainTextEdit*>(Control::kInformationText); }
    QPushButton* button() const { return window->findChild<QPushButton*>(GetParam().buttonName); }

    std::unique_ptr<InformationWindow> window;
};

TEST_P(InformationWindowTest, IsAFixedDialogLaidOutAsGiven)
{
    const WindowCase& c = GetParam();
    EXPECT_EQ(window->objectName(), c.objectName);
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_EQ(window->size(), c.clientSize);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), c.clientSize);
    EXPECT_EQ(window->maximumSize(), c.clientSize);
    EXPECT_FALSE(window->isModal());

    const Qt::WindowFlags flags = window->windowFlags();
    // The window type shares one value with the hint bits, so it has to be masked out before it is
    // compared.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // Above every window, it would hide the program's message boxes.
    EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));

    ASSERT_NE(memo(), nullptr);
    EXPECT_TRUE(memo()->isReadOnly());
    EXPECT_EQ(memo()->geometry(), c.memoGeometry);
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->geometry(), c.buttonGeometry);
}

TEST_P(InformationWindowTest, ButtonHidesAndTheWindowShowsAgainCentred)
{
    window->showInFront();
    ASSERT_TRUE(window->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The distance is the sum of the horizontal and vertical offsets, with 40 pixels allowed: 15
    // across and 25 down still passes, 20 and 25 does not. The frame is measured, title bar
    // included.
    const QPoint offCentre = window->frameGeometry().center() - screen.center();
    EXPECT_LE(offCentre.manhattanLength(), 40);

    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());

    window->showInFront();
    EXPECT_TRUE(window->isVisible());
    // Asking again while shown keeps the one window up.
    window->showInFront();
    EXPECT_TRUE(window->isVisible());

    // Asked for while minimised, it comes back.
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    window->showInFront();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

TEST_P(InformationWindowTest, CloseBoxHidesWithoutEndingTheProgram)
{
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Becomes null by itself if the window is destroyed, which the unique_ptr would not notice.
    QPointer<InformationWindow> alive(window.get());
    window->showInFront();

    // Qt reports the last window closed only from inside the event loop.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    // Queued after the close, so the loop has handled the close before it ends. Without it exec()
    // would not return.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // A window set to delete itself on close does so through a deferred event. Sending such events
    // now makes the deletion happen before the pointer is checked, not at some later time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The window is already gone in this case, so the unique_ptr has to let go of it or the
    // fixture would delete it a second time.
    if (alive.isNull()) {
        (void)window.release();
        FAIL() << "closing deleted the window";
    }
    EXPECT_FALSE(window->isVisible());
    // This signal is what makes a Qt application quit by default, so even one would mean that
    // closing this window can end the program.
    EXPECT_EQ(lastWindowClosed.count(), 0);
    window->showInFront();
    EXPECT_TRUE(window->isVisible());
}

// Measured with the font the box really uses, as the fonts the program
// installs draw it: no line breaks in the middle of a phrase, nothing hidden
// below a scroll bar.
TEST_P(InformationWindowTest, EveryLineFitsOnOneLineOfTheBoxWithoutAScrollBar)
{
    window->showInFront();
    // The box has its final width and its lines are laid out only once the window is really on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QPlainTextEdit* box = memo();
    const QFontMetrics metrics(box->font());
    // The document keeps its margin on both sides of the text: a margin of 4 leaves the viewport's
    // width less 8.
    const int room = box->viewport()->width() - 2 * int(box->document()->documentMargin());
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        // Trailing spaces are part of some lines but show nothing, so they are left out of the
        // width.
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), room) << qPrintable(line);
        ASSERT_NE(block.layout(), nullptr);
        // Counts the rows the layout really made of the line, so it also catches a wrap that the
        // width sum above would not show.
        EXPECT_EQ(block.layout()->lineCount(), 1) << qPrintable(line);
    }
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, InformationWindowTest, ::testing::ValuesIn(windowCases),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(AboutWindowTest, HelpTextKeepsItsTwentyFiveLinesAndTheirTrailingSpaces)
{
    AboutWindow form;
    const auto* memo = form.findChild<QPlainTextEdit*>(Control::kInformationText);
    ASSERT_NE(memo, nullptr);
    const QStringList lines = memo->toPlainText().split('\n');

    // Has to stop the test on a wrong count, since the indexes below reach up to 21. They count
    // from zero, so lines[13] is the fourteenth line.
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines.first(), "Данная программа является демоверсией и ");
    EXPECT_EQ(lines[13], "меню редактировать -> все линии -> поле Memo  ");
    EXPECT_EQ(lines[21], "и конечные координаты линии).  ");
    EXPECT_EQ(lines.last(), "показать линии.");
    EXPECT_EQ(form.findChild<QPushButton*>(Control::kAboutOkButton)->text(), "Ok");
}

TEST(AuthorWindowTest, NamesTheProgramShowsThePictureAndGivesNoPersonalAddress)
{
    AuthorWindow form;
    const QString text = form.findChild<QPlainTextEdit*>(Control::kInformationText)->toPlainText();
    const auto* bitBtn1 = form.findChild<QPushButton*>(Control::kAuthorButton);
    const QString caption = bitBtn1->text();

    EXPECT_TRUE(text.contains("wireframe-lab"));
    EXPECT_TRUE(text.contains("лабораторная работа № 1"));
    EXPECT_FALSE(text.contains('@'));
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_FALSE(caption.contains('@'));
    // A null pixmap at the size of 26 would mean that the button has no picture to draw.
    EXPECT_FALSE(bitBtn1->icon().pixmap(26).isNull());
}

} // namespace
