// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The model editor with texts up to its capacity, against the editor as it
// was before (wrapped anywhere, the plain layout, the direction of the text
// left open), in one run: loading, one keystroke, one blink of the cursor
// (its place and a paint), and the processor time an idle editor uses while
// its cursor blinks for a few seconds.
//   editor_bench [SECONDS]   default: 3 seconds of idling per text
#include "EditorPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>

namespace {

struct Timing {
    double loadMs;
    double keyMs;
    double blinkMs;
    // Processor time per second of idling, in milliseconds.
    double idleMsPerS;
};

double ProcessMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Timing Measure(const QString& file, bool before, int idleSeconds)
{
    QWidget window;
    window.resize(400, 400);
    auto* panel = new EditorPanel(&window);
    auto* editor = panel->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    if (before) {
        auto* document = new QTextDocument(editor);
        document->setDocumentLayout(new QPlainTextDocumentLayout(document));
        document->setDefaultFont(editor->font());
        editor->setDocument(document);
        editor->setWordWrapMode(QTextOption::WrapAnywhere);
    }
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
    const double keyMs = double(timer.nsecsElapsed()) / 1e6 / kKeys;

    constexpr int kBlinks = 5;
    timer.restart();
    for (int i = 0; i < kBlinks; ++i) {
        (void)editor->cursorRect();
        editor->viewport()->repaint(editor->cursorRect().adjusted(-2, -2, 2, 2));
    }
    const double blinkMs = double(timer.nsecsElapsed()) / 1e6 / kBlinks;

    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
    editor->setFocus();
    QTest::qWait(200);
    const double start = ProcessMs();
    QTest::qWait(idleSeconds * 1000);
    const double idle = (ProcessMs() - start) / idleSeconds;
    return {loadMs, keyMs, blinkMs, idle};
}

QByteArray Repeat(const QByteArray& piece, int size)
{
    QByteArray text;
    while (text.size() < size)
        text += piece;
    text.truncate(size);
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    constexpr int kCapacity = 1024 * 1024;

    const struct {
        const char* name;
        QByteArray text;
    } texts[] = {
        {"model lines", Repeat(" 0 40 10  0  0 10  0\r\n", kCapacity)},
        {"one line of numbers", Repeat(" 7 40 10 99 12 10 100", kCapacity)},
        {"runs of 1000", Repeat(QByteArray(1000, '7') + ' ', kCapacity)},
        {"one run, no space", Repeat("1234567", kCapacity)},
    };

    QTemporaryDir folder;
    std::printf("%-22s %-7s %10s %10s %10s %16s\n", "1 MiB of", "editor", "load ms", "key ms", "blink ms",
                "idle ms per s");
    for (const auto& text : texts) {
        const QString file = folder.filePath(QStringLiteral("model.txt"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.text) != text.text.size())
            return 1;
        out.close();
        for (const bool before : {true, false}) {
            const Timing t = Measure(file, before, idleSeconds);
            std::printf("%-22s %-7s %10.1f %10.1f %10.2f %16.1f\n", text.name, before ? "before" : "now", t.loadMs,
                        t.keyMs, t.blinkMs, t.idleMsPerS);
            std::fflush(stdout);
        }
    }
    return 0;
}
