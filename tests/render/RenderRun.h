// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RenderCommand.h"

#include <QStringList>

#include <sstream>
#include <string>

// One run of wireframe-render inside the test, its output kept.
struct RenderRun {
    int status = -1;
    std::string out;
    std::string err;

    // The arguments after the program name; standard error is no terminal.
    static RenderRun Of(const QStringList& arguments)
    {
        std::ostringstream out;
        std::ostringstream err;
        RenderCommand command(out, err, false);
        RenderRun run;
        run.status = command.Run(QStringList{QStringLiteral("wireframe-render")} + arguments);
        run.out = out.str();
        run.err = err.str();
        return run;
    }
};
