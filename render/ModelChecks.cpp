// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelChecks.h"

#include "InvisibleCharacters.h"
#include "ModelFileReader.h"
#include "RemarkInText.h"

namespace {

QString At(int line, int column)
{
    return QStringLiteral("%1:%2").arg(line).arg(column);
}

} // namespace

bool ModelChecks::IsEmptyModel(const ModelFileReport& report)
{
    return report.groupsRead == 0 && report.problem == ModelFileReport::Problem::None && !report.moreThanCapacity;
}

QString ModelChecks::EmptyModel()
{
    return tr("empty model");
}

QString ModelChecks::Text(const RemarkInText& remark)
{
    const ModelTextChecks::Remark& r = remark.remark;
    switch (r.kind) {
    case ModelTextChecks::Remark::Kind::WrongCount: {
        // The English "number" and "numbers"; a translation picks its own
        // form for the count in either.
        QString text = r.count == 1 ? tr("%n number instead of 7", nullptr, r.count)
                                    : tr("%n numbers instead of 7", nullptr, r.count);
        if (!remark.invisible.isEmpty())
            text += QStringLiteral(" (%1)").arg(InvisibleCharacters::TranslatedNames(remark.invisible));
        return text;
    }
    case ModelTextChecks::Remark::Kind::OutOfRange:
        return tr("coordinate %1 outside 0..100 (model line %2)").arg(r.value).arg(r.modelLine);
    case ModelTextChecks::Remark::Kind::Point:
        return tr("zero-length segment (model line %1)").arg(r.modelLine);
    case ModelTextChecks::Remark::Kind::Repeat:
        return tr("the same segment as at %1 (model lines %2 and %3)")
            .arg(At(r.earlierLine, r.earlierColumn))
            .arg(r.earlierModelLine)
            .arg(r.modelLine);
    case ModelTextChecks::Remark::Kind::PastCapacity:
        return tr("more than 50 lines; the rest of the file is not read");
    }
    return {};
}

std::vector<ModelWarning> ModelChecks::Check(const QString& editorText, const ModelFileReport& report)
{
    std::vector<ModelWarning> warnings;
    if (IsEmptyModel(report))
        warnings.push_back({{1, 1}, EmptyModel()});
    for (const RemarkInText& remark : FindRemarksInText(editorText))
        warnings.push_back({{remark.line, remark.column}, Text(remark)});
    return warnings;
}
