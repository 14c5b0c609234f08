// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelChecks.h"

#include "InvisibleCharacters.h"
#include "ModelFileReader.h"
#include "RemarkInText.h"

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
    // The place of the warning says where; a second number would count
    // the model's lines, from 0 as the program's line debugger does, which
    // a teacher would take for a line of the file.
    case ModelTextChecks::Remark::Kind::OutOfRange:
        return tr("coordinate %1 outside 0..100").arg(r.value);
    case ModelTextChecks::Remark::Kind::Point:
        return tr("zero-length segment");
    case ModelTextChecks::Remark::Kind::Repeat:
        return tr("the same segment as in line %1, column %2").arg(r.earlierLine).arg(r.earlierColumn);
    case ModelTextChecks::Remark::Kind::PastCapacity:
        return tr("more than 50 lines; the rest of the file is not read");
    }
    return {};
}

std::vector<ModelWarning> ModelChecks::Check(const QString& editorText, const ModelFileReport& report)
{
    std::vector<ModelWarning> warnings;
    for (const RemarkInText& remark : FindRemarksInText(editorText)) {
        // The report's problem says it already.
        if (remark.remark.kind == ModelTextChecks::Remark::Kind::PastCapacity && report.moreThanCapacity)
            continue;
        warnings.push_back({{remark.line, remark.column}, Text(remark)});
    }
    return warnings;
}
