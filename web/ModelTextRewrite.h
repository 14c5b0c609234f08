// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelLine.h"

#include <optional>
#include <string>
#include <string_view>

// The line debugger's changes written into the model's text, so that the
// text stays the whole model: the numbers of one line replaced where the
// reader finds them.
class ModelTextRewrite {
public:
    // The text (a model file's bytes, UTF-8 as the page keeps it) with line
    // `index` (0..49) set to `line`: the six coordinates of its group of
    // seven replaced, the line number and everything between the numbers
    // kept. A line past the text's last group is added on a text line of
    // its own, after lines of zeros for any between, as the reader fills
    // them. Nothing when the reader stops before the line's group: a
    // problem there must be mended first.
    static std::optional<std::string> SetLine(std::string_view text, int index, const ModelLine& line);
};
