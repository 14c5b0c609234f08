// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextRemark.h"

#include <string>

namespace {

using Kind = ModelTextChecks::Remark::Kind;

// Turns the findings of ModelTextChecks::Check into remarks worded in Russian. FindAll copies the
// place of each finding, collects the invisible characters for a wrong count, and then has Text
// build the sentence, with RussianNumbers choosing the form of the noun. The wording has to come
// last, as Text reads both the copied finding and the collected kinds.
std::u16string Number(long long value)
{
    std::u16string digits;
    // std::to_string gives only ASCII digits and perhaps a minus, so widening each char keeps its
    // meaning.
    for (const char c : std::to_string(value))
        digits += char16_t(c);
    return digits;
}

std::u16string Text(const TextRemark& placed)
{
    const ModelTextChecks::Remark& r = placed.remark;
    const std::u16string line = u"Строка " + Number(r.line) + u": ";
    switch (r.kind) {
    case Kind::WrongCount: {
        std::u16string text =
            line + TextRemark::RussianNumbers(r.count) + u" вместо " + Number(ModelTextChecks::kNumbersPerLine);
        if (!placed.invisible.empty())
            text += u" (" + VisibleText::RussianNames(placed.invisible) + u")";
        return text;
    }
    case Kind::OutOfRange:
        return line + u"координата " + Number(r.value) + u" вне " + Number(ModelTextChecks::kLowest) + u".."
               + Number(ModelTextChecks::kHighest) + u" (линия " + Number(r.modelLine) + u")";
    case Kind::Point:
        return line + u"линия " + Number(r.modelLine) + u" вырождается в точку";
    case Kind::Repeat:
        return line + u"линия " + Number(r.modelLine) + u" повторяет линию " + Number(r.earlierModelLine) + u" (строка "
               + Number(r.earlierLine) + u")";
    case Kind::PastCapacity:
        return line + u"больше 50 линий, дальше файл не читается";
    }
    return line;
}

} // namespace

std::u16string TextRemark::RussianNumbers(int count)
{
    // Numbers ending in 11 to 14 take the last form whatever their last digit: 21 gives "21
    // число", but 11 gives "11 чисел" and 112 gives "112 чисел".
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (last == 1 && lastTwo != 11)
        return Number(count) + u" число";
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return Number(count) + u" числа";
    return Number(count) + u" чисел";
}

std::vector<TextRemark> TextRemark::FindAll(std::u16string_view editorText)
{
    std::vector<TextRemark> placed;
    for (const ModelTextChecks::Remark& remark : ModelTextChecks::Check(editorText)) {
        TextRemark r;
        r.start = remark.start;
        r.length = remark.length;
        r.line = remark.line;
        r.column = remark.column;
        r.remark = remark;
        // Only a wrong count gets its kinds collected, as Text names them in no other remark.
        if (remark.kind == Kind::WrongCount)
            r.invisible = VisibleText::InWords(editorText.substr(r.start, r.length));
        r.text = Text(r);
        placed.push_back(std::move(r));
    }
    return placed;
}
