// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageStatus.h"

#include "EditorBytes.h"
#include "EditorCapacity.h"
#include "JsonText.h"
#include "ModelReading.h"
#include "RemarkList.h"
#include "TextProblem.h"
#include "TextRemark.h"

#include <optional>
#include <vector>

namespace {

// Builds the JSON for the status strip, the list of remarks and the refusal to open a file. OfFile
// does the main work, decoding the bytes for the text and reading them for the report, and OfText
// reaches it by encoding the editor's text first. Place leaves its object open, so that a caller
// can add further keys before the closing brace.
std::string Place(std::size_t start, std::size_t length)
{
    return "{\"start\":" + std::to_string(start) + ",\"length\":" + std::to_string(length);
}

} // namespace

std::string PageStatus::OfFile(std::string_view bytes)
{
    const DecodedText decoded = EditorBytes::Decode(bytes);
    const ModelFileReport report = ModelReading::Of(bytes).report;
    std::u16string text;
    for (const ReaderMessage& message : ReaderMessages(report))
        // The messages are UTF-8, which decodes as it is.
        text += (text.empty() ? u"" : u"\n") + EditorBytes::Decode(message.text).text;
    // The report speaks of the file as the reader saw it; Find turns that into a place in the
    // decoded text, and needs the encoding for it.
    const std::optional<TextProblem> problem = TextProblem::Find(decoded.text, decoded.encoding, report);
    if (problem)
        text += (text.empty() ? u"" : u"\n") + problem->Description();
    // Without a problem the value is a bare null, not a quoted string.
    return "{\"text\":" + JsonText::Quoted(text)
           + ",\"problem\":" + (problem ? Place(problem->start, problem->length) + '}' : std::string("null")) + '}';
}

std::string PageStatus::OfText(std::u16string_view text, TextEncoding encoding)
{
    // The saved bytes decode to the same units, so the place holds in the
    // editor's text.
    return OfFile(EditorBytes::Encode(text, encoding).bytes);
}

std::string PageStatus::Remarks(std::u16string_view text)
{
    const std::vector<TextRemark> remarks = TextRemark::FindAll(text);
    std::string json = "{\"remarks\":[";
    // Shown limits how many remarks are listed, while LastRow below is given the full count.
    for (std::size_t i = 0; i < RemarkList::Shown(remarks.size()); ++i)
        json += (i ? "," : "") + Place(remarks[i].start, remarks[i].length)
                + ",\"text\":" + JsonText::Quoted(remarks[i].text) + '}';
    return json + "],\"lastRow\":" + JsonText::Quoted(RemarkList::LastRow(remarks.size())) + '}';
}

std::string PageStatus::OpenRefusal(std::string_view name, std::int64_t size)
{
    // An empty answer means the file may be opened, so callers test for emptiness.
    if (EditorCapacity::Holds(size))
        return {};
    return EditorCapacity::CouldNotOpenFile(name, EditorCapacity::kExceededReason);
}
