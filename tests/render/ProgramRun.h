// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// One run of the wireframe-render program itself, for what only the program
// does: choosing its language from the environment.
struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;

    // The locale comes only from the variables given: LANG, LC_ALL,
    // LC_MESSAGES and LANGUAGE of the test's own environment are left out.
    using Variables = std::vector<std::pair<const char*, const char*>>;

    // inChild runs in the program's process before it starts, as the
    // shell's ulimit would.
    static ProgramRun Of(const QStringList& arguments, const Variables& locale,
                         const std::function<void()>& inChild = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        for (const auto& [name, value] : locale)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(QStringLiteral(WIREFRAME_RENDER_PROGRAM), arguments);
        ProgramRun run;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.status = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }
};
