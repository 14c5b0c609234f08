// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RemarkInText.h"

#include <string_view>

namespace {

using Kind = ModelTextChecks::Remark::Kind;

QString Text(const RemarkInText& placed)
{
    const ModelTextChecks::Remark& r = placed.remark;
    const QString line = QStringLiteral("Строка %1: ").arg(r.line);
    switch (r.kind) {
    case Kind::WrongCount: {
        QString text =
            line + QStringLiteral("%1 вместо %2").arg(RussianNumbers(r.count)).arg(ModelTextChecks::kNumbersPerLine);
        if (!placed.invisible.isEmpty())
            text += QStringLiteral(" (%1)").arg(InvisibleCharacters::RussianNames(placed.invisible));
        return text;
    }
    case Kind::OutOfRange:
        return line
               + QStringLiteral("координата %1 вне %2..%3 (линия %4)")
                     .arg(r.value)
                     .arg(ModelTextChecks::kLowest)
                     .arg(ModelTextChecks::kHighest)
                     .arg(r.modelLine);
    case Kind::Point:
        return line + QStringLiteral("линия %1 вырождается в точку").arg(r.modelLine);
    case Kind::Repeat:
        return line
               + QStringLiteral("линия %1 повторяет линию %2 (строка %3)")
                     .arg(r.modelLine)
                     .arg(r.earlierModelLine)
                     .arg(r.earlierLine);
    case Kind::PastCapacity:
        return line + QStringLiteral("больше 50 линий, дальше файл не читается");
    }
    return line;
}

} // namespace

QString RussianNumbers(int count)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (last == 1 && lastTwo != 11)
        return QStringLiteral("%1 число").arg(count);
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QStringLiteral("%1 числа").arg(count);
    return QStringLiteral("%1 чисел").arg(count);
}

std::vector<RemarkInText> FindRemarksInText(const QString& editorText)
{
    const std::u16string_view text(reinterpret_cast<const char16_t*>(editorText.utf16()),
                                   std::size_t(editorText.size()));
    std::vector<RemarkInText> placed;
    for (const ModelTextChecks::Remark& remark : ModelTextChecks::Check(text)) {
        RemarkInText r;
        r.start = qsizetype(remark.start);
        r.length = qsizetype(remark.length);
        r.line = remark.line;
        r.column = remark.column;
        r.remark = remark;
        if (remark.kind == Kind::WrongCount)
            r.invisible = InvisibleCharacters::InWords(QStringView(editorText).sliced(r.start, r.length));
        r.text = Text(r);
        placed.push_back(std::move(r));
    }
    return placed;
}
