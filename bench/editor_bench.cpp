// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading and typing in the model editor with one long line without spaces,
// against the editor as it wrapped before (at word boundaries), in one run.
//   editor_bench [KIB...]   default: 16 64 256 1024
// Word wrap takes time that grows with the square of the line's length (8 s
// at 256 KiB, minutes at 1 MiB), so it is measured only up to 64 KiB.
#include "EditorPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

struct Timing {
    double loadMs;
    double keyMs;
};

Timing Measure(const QString& file, bool wordWrap)
{
    QWidget window;
    window.resize(400, 400);
    auto* panel = new EditorPanel(&window);
    auto* editor = panel->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    if (wordWrap)
        editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);

    QElapsedTimer timer;
    timer.start();
    panel->fillFromFile(file);
    editor->repaint();
    QCoreApplication::processEvents();
    const double loadMs = double(timer.nsecsElapsed()) / 1e6;

    editor->setFocus();
    editor->moveCursor(QTextCursor::Start);
    timer.restart();
    constexpr int kKeys = 3;
    for (int i = 0; i < kKeys; ++i) {
        QTest::keyClick(editor, Qt::Key_1);
        editor->repaint();
    }
    return {loadMs, double(timer.nsecsElapsed()) / 1e6 / kKeys};
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {16, 64, 256, 1024};
    constexpr int kLargestBaseline = 64;

    QTemporaryDir folder;
    std::printf("%-10s %14s %14s %14s %14s\n", "line KiB", "load ms", "key ms", "load ms", "key ms");
    std::printf("%-10s %29s %29s\n", "", "wrap anywhere", "word wrap (before)");
    for (int kib : sizes) {
        // Digits and spaces without a line break: a model typed on one line.
        QByteArray text;
        while (text.size() < kib * 1024)
            text += "1234567";
        text.truncate(kib * 1024);
        const QString file = folder.filePath(QStringLiteral("long.txt"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            return 1;
        out.close();
        const Timing now = Measure(file, false);
        if (kib > kLargestBaseline) {
            std::printf("%-10d %14.1f %14.1f %14s %14s\n", kib, now.loadMs, now.keyMs, "-", "-");
        } else {
            const Timing before = Measure(file, true);
            std::printf("%-10d %14.1f %14.1f %14.1f %14.1f\n", kib, now.loadMs, now.keyMs, before.loadMs, before.keyMs);
        }
        std::fflush(stdout);
    }
    return 0;
}
