// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes, decoded as the editor decodes a file, to the checks
// that the window lists under the editor and wireframe-render prints, and to
// the quoting of excerpts with their invisible characters. Checks that every
// remark lies where it says, that the model lines it judges are the ones the
// reader fills, that the reader reads the text as UTF-16 as it reads the
// file, and that a quoted excerpt shows nothing invisible.

#include "EditorFile.h"
#include "IntegerConversion.h"
#include "InvisibleCharacters.h"
#include "ModelFileReader.h"
#include "ProblemInText.h"
#include "RemarkInText.h"
#include "Segment.h"
#include "WireframeModel.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace {

using Kind = ModelTextChecks::Remark::Kind;

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "text checks invariant broken: %s\n", what);
        std::abort();
    }
}

bool IsWhiteSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsSecondHalf(const QString& text, qsizetype i)
{
    return i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
}

// The editor's text as a UTF-16 file: the reader's columns are then the
// editor's characters.
QByteArray AsUtf16File(const QString& text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        char unit[2];
        qToLittleEndian(c.unicode(), unit);
        bytes.append(unit, 2);
    }
    return bytes;
}

// A character that a quoted excerpt must not show as it is.
bool IsInvisible(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0xA0) || u == 0xFEFF)
        return true;
    switch (c.category()) {
    case QChar::Separator_Space:
        return u != u' ';
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
        return true;
    case QChar::Other_Surrogate:
        // Only halves of no pair; a pair is a visible character.
        return false;
    default:
        return false;
    }
}

void CheckQuote(QStringView text, qsizetype maxCharacters)
{
    const InvisibleCharacters::Excerpt excerpt = InvisibleCharacters::Quote(text, maxCharacters);
    const QString& shown = excerpt.text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        Require(!IsInvisible(shown[i]), "a quoted excerpt shows no invisible character");
        if (shown[i].isHighSurrogate())
            Require(i + 1 < shown.size() && shown[i + 1].isLowSurrogate(), "no lone high surrogate is shown");
        if (shown[i].isLowSurrogate())
            Require(i > 0 && shown[i - 1].isHighSurrogate(), "no lone low surrogate is shown");
    }
    Require(!shown.startsWith(u' ') && !shown.endsWith(u' ') && !shown.contains(u"  "),
            "an excerpt's spaces are single, none at the ends");
    for (qsizetype i = 0; i < excerpt.kinds.size(); ++i)
        Require(!excerpt.kinds.mid(i + 1).contains(excerpt.kinds[i]), "each kind is named once");
    // Stand-ins are at most eight characters long, and the ellipsis one.
    Require(shown.size() <= 8 * std::max<qsizetype>(maxCharacters, 1) + 1, "an excerpt is at most as long as asked");
    // Without shortening, every kind among the words is named.
    if (text.size() < maxCharacters)
        for (const InvisibleCharacters::Kind kind : InvisibleCharacters::InWords(text))
            Require(excerpt.kinds.contains(kind), "the invisible characters among the words are named");
}

void CheckPlace(const QString& text, const RemarkInText& r)
{
    Require(r.start >= 0 && r.length > 0 && r.start + r.length <= text.size(), "a remark's text lies in the text");
    Require(!IsWhiteSpace(text[r.start]) && !IsWhiteSpace(text[r.start + r.length - 1]),
            "a remark's text begins and ends with a word");
    Require(!text.sliced(r.start, r.length).contains(u'\n') || r.remark.kind == Kind::Point
                || r.remark.kind == Kind::Repeat,
            "only a model line's numbers span text lines");
    const qsizetype lineStart = text.lastIndexOf(u'\n', r.start - 1) + 1;
    Require(r.line == text.first(r.start).count(u'\n') + 1, "the remark's line is where its text is");
    int column = 1;
    for (qsizetype i = lineStart; i < r.start; ++i)
        column += !IsSecondHalf(text, i);
    Require(r.column == column, "the remark's column is where its text is");
    Require(r.text.startsWith(QStringLiteral("Строка %1: ").arg(r.line)), "every remark starts with its line");
}

void CheckRemarks(const QString& text, const std::vector<RemarkInText>& remarks, const WireframeModel& model,
                  const ModelFileReport& report)
{
    std::map<int, std::vector<Kind>> judged;
    for (std::size_t i = 0; i < remarks.size(); ++i) {
        const RemarkInText& r = remarks[i];
        CheckPlace(text, r);
        if (i > 0)
            Require(remarks[i - 1].start <= r.start, "remarks in the order of the text");
        const QString span = text.sliced(r.start, r.length);
        switch (r.remark.kind) {
        case Kind::WrongCount: {
            QString spaced = span;
            for (QChar& c : spaced)
                if (IsWhiteSpace(c))
                    c = u' ';
            Require(spaced.split(u' ', Qt::SkipEmptyParts).size() == r.remark.count && r.remark.count != 7,
                    "a line's count is its words, not seven");
            break;
        }
        case Kind::OutOfRange:
            Require(TryStrToInt(span) == r.remark.value, "the coordinate's text is its value");
            Require(r.remark.value < 0 || r.remark.value > 100, "the coordinate is outside 0..100");
            [[fallthrough]];
        case Kind::Point:
        case Kind::Repeat:
            Require(r.remark.modelLine >= 0 && r.remark.modelLine < report.groupsRead,
                    "a remark on a model line the reader filled");
            judged[r.remark.modelLine].push_back(r.remark.kind);
            break;
        case Kind::PastCapacity:
            Require(i + 1 == remarks.size() || remarks[i + 1].remark.kind != Kind::WrongCount,
                    "no count after the content the reader leaves");
            Require(report.moreThanCapacity && r.line == report.problemLine && r.column == report.problemColumn,
                    "content past the fiftieth line where the reader finds it");
            break;
        }
    }
    const bool past = std::any_of(remarks.begin(), remarks.end(),
                                  [](const RemarkInText& r) { return r.remark.kind == Kind::PastCapacity; });
    Require(past == report.moreThanCapacity, "content past the fiftieth line exactly when the reader finds it");

    // Every model line the reader fills, judged as the checks judge it.
    std::map<Segment, int> first;
    for (int i = 0; i < report.groupsRead; ++i) {
        const ModelLine line = model.Line(i);
        const Segment segment(line);
        const std::vector<Kind>& kinds = judged[i];
        const auto has = [&](Kind kind) { return std::count(kinds.begin(), kinds.end(), kind) == 1; };
        const std::array<std::int32_t, 6> coordinates{line.Xn, line.Yn, line.Zn, line.Xk, line.Yk, line.Zk};
        const bool outside =
            std::any_of(coordinates.begin(), coordinates.end(), [](std::int32_t v) { return v < 0 || v > 100; });
        Require(has(Kind::OutOfRange) == outside, "a coordinate outside 0..100 exactly when the line has one");
        Require(has(Kind::Point) == segment.IsPoint(), "a point exactly when the line is one");
        Require(has(Kind::Repeat) == !first.emplace(segment, i).second, "a repeat exactly when the line is one");
    }
    for (const RemarkInText& r : remarks)
        if (r.remark.kind == Kind::Repeat)
            Require(Segment(model.Line(r.remark.earlierModelLine)) == Segment(model.Line(r.remark.modelLine))
                        && r.remark.earlierModelLine == first.at(Segment(model.Line(r.remark.modelLine))),
                    "a repeat names the first line of its segment");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.size() > kEditorCapacity)
        return 0;
    const EditorText editor = EditorFile::Decode(bytes);
    const QString& text = editor.text;

    // The reader reads the editor's text in UTF-16 as it reads the file.
    WireframeModel fromFile;
    const ModelFileReport fileReport = ReadModelText(fromFile, std::string_view(bytes.constData(), size));
    WireframeModel model;
    const QByteArray utf16 = AsUtf16File(text);
    const ModelFileReport report = ReadModelText(model, std::string_view(utf16.constData(), std::size_t(utf16.size())));
    // Except for a UTF-8 byte order mark before bytes that are no UTF-8:
    // the reader skips it, the editor shows it as Windows-1251 "п»ї".
    const bool markBefore1251 = editor.encoding == TextEncoding::Windows1251 && bytes.startsWith("\xEF\xBB\xBF");
    if (!markBefore1251) {
        Require(report.groupsRead == fileReport.groupsRead && report.lastScanResult == fileReport.lastScanResult
                    && report.problem == fileReport.problem && report.moreThanCapacity == fileReport.moreThanCapacity
                    && report.problemLine == fileReport.problemLine,
                "the text in UTF-16 reads as the file");
        for (int i = 0; i < WireframeModel::kCapacity; ++i)
            Require(model.Line(i) == fromFile.Line(i), "the text in UTF-16 fills the lines the file fills");
    }

    const std::vector<RemarkInText> remarks = FindRemarksInText(text);
    CheckRemarks(text, remarks, model, report);

    // The reader's problem as the window shows it, from the file's report.
    if (const std::optional<ProblemInText> problem = FindProblemInText(text, editor.encoding, fileReport)) {
        Require(problem->start >= 0 && problem->length > 0 && problem->start + problem->length <= text.size(),
                "the problem's text lies in the text");
        Require(problem->line >= 1 && problem->column >= 1, "the problem has a place");
        for (const QChar c : problem->excerpt)
            Require(!IsInvisible(c), "the problem's excerpt shows no invisible character");
        Require(problem->Description().startsWith(QStringLiteral("Строка %1").arg(problem->line)),
                "the description starts with the line");
    }

    // Quoting pieces of the text, with a length the input chooses.
    const qsizetype maxCharacters = size > 0 ? 1 + data[0] % 48 : 20;
    CheckQuote(text, maxCharacters);
    CheckQuote(QStringView(text).first(std::min<qsizetype>(text.size(), 64)), 1000);
    return 0;
}
