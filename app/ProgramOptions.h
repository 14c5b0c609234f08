// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The questions wireframe-lab answers on the terminal without opening a
// window: --help and --version. They are read before any Qt application
// exists, so they work without a display. Every other argument goes to Qt
// and is otherwise ignored, as the window has always done.
class ProgramOptions {
public:
    enum class Answer { StartWindow, Help, Version };

    // arguments: the whole command line, program name first.
    static Answer Parse(const QStringList& arguments);

    static QString HelpText();
    static QString VersionText();
};
