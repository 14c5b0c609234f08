// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelFileReader.h"
#include "WireframeModel.h"

#include <string>
#include <string_view>

// A model file's bytes read as "Все линии" reads them into a program that
// has just started: every line zero before the reading, the view state as at
// the start.
struct ModelReading {
    WireframeModel model;
    ModelFileReport report;

    static ModelReading Of(std::string_view bytes);

    // For the page, in one canonical form: the problem ("none",
    // "badNumbers"), its line and column, whether content followed the
    // fiftieth line, the last scan's result, the reader's messages as the
    // window shows them (ReaderMessages), the groups read with their
    // starts as [line, column], and all fifty lines as [Xn, Yn, Zn, Xk, Yk,
    // Zk] (a group that broke off has changed its first fields).
    std::string Json() const;
};
