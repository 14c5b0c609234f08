// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageText.h"

#include "EditorBytes.h"
#include "JsonText.h"
#include "ModelReading.h"
#include "TextProblem.h"
#include "TextRemark.h"

#include <vector>

namespace {

// The names VisibleText::RussianNames joins.
std::string Names(const std::vector<VisibleText::Kind>& kinds)
{
    std::string names = "[";
    // Each kind is passed in a list of its own, so the names come back one by one as array
    // elements instead of joined into one string.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        names += (i ? "," : "") + JsonText::Quoted(VisibleText::RussianNames({kinds[i]}));
    return names + ']';
}

// Gives bare members without braces, so that both callers can open the object themselves and add
// their own keys after the place.
std::string Place(std::size_t start, std::size_t length, int line, int column)
{
    return "\"start\":" + std::to_string(start) + ",\"length\":" + std::to_string(length)
           + ",\"line\":" + std::to_string(line) + ",\"column\":" + std::to_string(column);
}

} // namespace

std::string PageText::Loaded(std::string_view bytes)
{
    // The bytes are used twice: decoded here for the text, and read below for the report. Find
    // needs both to place the problem in the text.
    const DecodedText decoded = EditorBytes::Decode(bytes);
    const ModelFileReport report = ModelReading::Of(bytes).report;
    const std::optional<TextProblem> problem = TextProblem::Find(decoded.text, decoded.encoding, report);
    std::string json = "{\"encoding\":\"" + EncodingName(decoded.encoding)
                       + "\",\"text\":" + JsonText::Quoted(decoded.text) + ",\"problem\":";
    // The object is still open at "problem", so this path closes one brace and the one below
    // closes two, the problem's and the outer one.
    if (!problem)
        return json + "null}";
    return json + '{' + Place(problem->start, problem->length, problem->line, problem->column)
           + ",\"excerpt\":" + JsonText::Quoted(problem->excerpt) + ",\"invisible\":" + Names(problem->invisible)
           + ",\"description\":" + JsonText::Quoted(problem->Description()) + "}}";
}

std::string PageText::Remarks(std::u16string_view text)
{
    std::string json = "[";
    bool first = true;
    for (const TextRemark& remark : TextRemark::FindAll(text)) {
        // The separator is made a std::string first, because adding a char to a plain literal
        // would move the pointer instead of joining text.
        json += std::string(first ? "" : ",") + '{' + Place(remark.start, remark.length, remark.line, remark.column)
                + ",\"text\":" + JsonText::Quoted(remark.text) + '}';
        first = false;
    }
    return json + ']';
}

std::string PageText::Encoded(std::u16string_view text, TextEncoding encoding, TextEncoding& written)
{
    EncodedBytes encoded = EditorBytes::Encode(text, encoding);
    // The encoding actually used is taken from the encoder's result, not from the request, so a
    // caller should go by written when the two differ.
    written = encoded.encoding;
    // A member of a local is not moved on return by itself, so std::move spares a copy of the
    // bytes.
    return std::move(encoded.bytes);
}

std::string PageText::EncodingName(TextEncoding encoding)
{
    // There is no default case, so a compiler can warn about an enumerator left out; a value
    // outside them falls to the return at the end.
    switch (encoding) {
    case TextEncoding::Utf8:
        return "utf8";
    case TextEncoding::Utf8WithBom:
        return "utf8bom";
    case TextEncoding::Windows1251:
        return "windows1251";
    case TextEncoding::Utf16LittleEndian:
        return "utf16le";
    case TextEncoding::Utf16BigEndian:
        return "utf16be";
    }
    return "utf8";
}

std::optional<TextEncoding> PageText::EncodingOf(int index)
{
    // Utf16BigEndian serves as the highest index, so an enumerator added after it would be refused
    // until this bound moves. An index of -1 gives nothing.
    if (index < 0 || index > int(TextEncoding::Utf16BigEndian))
        return std::nullopt;
    return TextEncoding(index);
}
