// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReferenceCheck.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"

#include <optional>
#include <string>
#include <string_view>

// "Сравнить с эталоном..." for the page: the model of the editor's text
// against the teacher's file, read and judged as the window reads and judges
// it, with what the window tells in its message boxes.
class PageComparison {
public:
    // The editor's text and the reference file's bytes as UTF-8 / as read,
    // and the reference's name as the page shows it.
    static PageComparison Of(std::string_view studentBytes, std::string_view referenceBytes,
                             std::string_view referenceName);

    // Set when the reference could be compared with.
    const std::optional<SegmentComparison>& Comparison() const { return comparison_; }
    const WireframeModel& Model() const { return model_; }

    // {"compared": true or false, "messages": [the texts the window's
    // message boxes show, in order], "details": what they show below them,
    // "matched", "missing", "extra" (0 unless compared)}.
    std::string Json() const;

private:
    WireframeModel model_;
    std::optional<SegmentComparison> comparison_;
    std::vector<std::string> messages_;
    std::string details_;
};
