// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageComparison.h"

#include "EditorBytes.h"
#include "EditorCapacity.h"
#include "JsonText.h"
#include "ModelReading.h"
#include "TextProblem.h"

// Compares the model in the student's text with a reference file and keeps the outcome as
// messages, details and, on success, a SegmentComparison. Of reads the student's model first, so
// that it is there to draw on every path, then refuses a reference that is too large, reads it and
// lets ReferenceCheck pick the outcome. Whether comparison_ is set is the one sign of success that
// Json and the callers go by.
PageComparison PageComparison::Of(std::string_view studentBytes, std::string_view referenceBytes,
                                  std::string_view referenceName)
{
    PageComparison page;
    page.model_ = ModelReading::Of(studentBytes).model;
    // A file the editor could not hold is refused before it is read, as the
    // window refuses it.
    if (!EditorCapacity::Holds(std::int64_t(referenceBytes.size()))) {
        page.messages_.push_back(EditorCapacity::CouldNotOpenFile(referenceName, EditorCapacity::kExceededReason));
        return page;
    }
    const ModelReading reference = ModelReading::Of(referenceBytes);
    const std::vector<ModelLine> lines = reference.model.Lines(reference.report.groupsRead);
    // Set ahead of the switch for the outcomes that fail, which show the reference's name; the
    // comparable case clears it again.
    page.details_ = referenceName;
    switch (ReferenceCheck::Of(reference.report, lines)) {
    case ReferenceCheck::Outcome::NotReadWhole: {
        for (const ReaderMessage& message : ReaderMessages(reference.report))
            page.messages_.push_back(message.text);
        const DecodedText decoded = EditorBytes::Decode(referenceBytes);
        // The description is UTF-16 while details_ holds UTF-8, hence the encoding step; it goes
        // on a line of its own under the name.
        if (const auto problem = TextProblem::Find(decoded.text, decoded.encoding, reference.report))
            page.details_ += '\n' + EditorBytes::Encode(problem->Description(), TextEncoding::Utf8).bytes;
        break;
    }
    case ReferenceCheck::Outcome::WithoutLines:
        page.messages_.push_back(ReferenceCheck::kWithoutLines);
        break;
    case ReferenceCheck::Outcome::Comparable:
        // The student's side is limited by the model's own lineCount, the reference's by the
        // groups its reader got through.
        page.comparison_.emplace(page.model_.Lines(page.model_.lineCount), lines);
        page.messages_.push_back(ReferenceCheck::Counts(*page.comparison_));
        page.details_.clear();
        break;
    }
    return page;
}

std::string PageComparison::Json() const
{
    std::string json = std::string("{\"compared\":") + (comparison_ ? "true" : "false") + ",\"messages\":[";
    for (std::size_t i = 0; i < messages_.size(); ++i)
        json += (i ? "," : "") + JsonText::Quoted(messages_[i]);
    json += "],\"details\":" + JsonText::Quoted(details_);
    // The counts are written as 0 without a comparison, so the keys stay present; "compared" tells
    // that apart from a comparison that matched nothing.
    json += ",\"matched\":" + std::to_string(comparison_ ? comparison_->Matched() : 0);
    json += ",\"missing\":" + std::to_string(comparison_ ? comparison_->Missing() : 0);
    json += ",\"extra\":" + std::to_string(comparison_ ? comparison_->Extra() : 0);
    return json + '}';
}
