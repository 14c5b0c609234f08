// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RemarkInText.h"

#include "RemarkList.h"
#include "TextRemark.h"
#include "Utf16.h"

// Puts Qt types on the remarks and on the wording of their list, while TextRemark and RemarkList
// decide what is found, shown and said.
qsizetype ShownRemarks(std::size_t remarks)
{
    return qsizetype(RemarkList::Shown(remarks));
}

QString RemarksLastRow(std::size_t remarks)
{
    return Utf16::ToQString(RemarkList::LastRow(remarks));
}

QString RussianNumbers(int count)
{
    return Utf16::ToQString(TextRemark::RussianNumbers(count));
}

std::vector<RemarkInText> FindRemarksInText(const QString& editorText)
{
    std::vector<RemarkInText> placed;
    // The view borrows editorText's buffer, which the caller's string keeps alive through the
    // loop. Start and length count UTF-16 units on both sides, so a surrogate pair counts as two.
    for (const TextRemark& remark : TextRemark::FindAll(Utf16::Of(editorText))) {
        RemarkInText r;
        r.start = qsizetype(remark.start);
        r.length = qsizetype(remark.length);
        r.line = remark.line;
        r.column = remark.column;
        r.text = Utf16::ToQString(remark.text);
        r.remark = remark.remark;
        r.invisible = QList<InvisibleCharacters::Kind>(remark.invisible.begin(), remark.invisible.end());
        // r is built anew on each pass, so its strings can be moved out here.
        placed.push_back(std::move(r));
    }
    return placed;
}
