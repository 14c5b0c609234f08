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

    // Standard output up to the verdicts that follow the files' lines, for
    // tests of those lines, in English or Russian.
    std::string FileLines() const { return WithoutVerdicts(out); }
    static std::string WithoutVerdicts(const std::string& text)
    {
        for (const char* head : {"Verdicts:\n", "Итоги:\n"}) {
            const std::string start = std::string(head);
            if (text.rfind(start, 0) == 0)
                return {};
            if (const auto at = text.find('\n' + start); at != std::string::npos)
                return text.substr(0, at + 1);
        }
        return text;
    }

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
