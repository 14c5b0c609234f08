#include "MainWindow.h"
#include "QtUserDialogs.h"
#include "WindowUser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The client windows bottom to top, as the window manager stacks them.
QList<WId> Stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return {};
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x200005, 0x400007"
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> windows;
    for (const QString& id : out.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        windows << id.trimmed().toULongLong(nullptr, 16);
    return windows;
}

void Settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 400)
        QTest::qWait(20);
}

// Under a real window manager, with an information window open: the dialog
// that a command opens must come above it, or the program seems frozen.
class WindowStackingTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("WINDOW_MANAGER"))
            GTEST_SKIP() << "needs an X server with a window manager (tests/ui/with-window-manager.sh)";
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    QTemporaryDir folder;
    QString previousFolder;
};

TEST_P(WindowStackingTest, DialogComesAboveTheOpenInformationWindow)
{
    QtUserDialogs dialogs;
    MainWindow window(dialogs);
    WindowUser user(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    user.Choose("N21");
    QWidget* about = user.Find<QWidget>("Form2");
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    Settle();

    // The first dialog is looked at; it and any that follow (the missing
    // noname.txt after a cancelled "Открыть") are closed.
    QList<WId> stacking;
    WId dialog = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (dialog == 0) {
            closer.stop();
            Settle();
            dialog = modal->winId();
            stacking = Stacking();
            closer.start();
        }
        modal->close();
    });
    closer.start(100);
    // "Все линии" in an empty folder reports noname.txt missing; "Открыть"
    // asks for a file.
    user.Choose(GetParam());
    closer.stop();

    ASSERT_NE(dialog, 0u);
    const qsizetype dialogAt = stacking.indexOf(dialog);
    const qsizetype aboutAt = stacking.indexOf(about->winId());
    const qsizetype windowAt = stacking.indexOf(window.winId());
    ASSERT_GE(dialogAt, 0);
    ASSERT_GE(aboutAt, 0);
    EXPECT_GT(dialogAt, aboutAt);
    // Still above the main window, whose window it is.
    EXPECT_GT(aboutAt, windowAt);
}

INSTANTIATE_TEST_SUITE_P(Commands, WindowStackingTest, ::testing::Values("N9", "N3"),
                         [](const auto& param) { return std::string(param.param); });

} // namespace
