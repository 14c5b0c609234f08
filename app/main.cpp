// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "ProgramOptions.h"

#include <QString>
#include <QStringList>

#include <csignal>
#include <iostream>

int main(int argc, char* argv[])
{
    // A write past the file size limit (ulimit -f) fails like one on a full
    // disk and is reported so, instead of ending the program, and with it
    // the window's unsaved text, by the signal.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    switch (ProgramOptions::Parse(arguments)) {
    case ProgramOptions::Answer::Help:
        std::cout << ProgramOptions::HelpText().toStdString() << std::flush;
        return 0;
    case ProgramOptions::Answer::Version:
        std::cout << ProgramOptions::VersionText().toStdString() << std::flush;
        return 0;
    case ProgramOptions::Answer::StartWindow:
        break;
    }
    return RunApplication(argc, argv);
}
