// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorMessage.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

// The full stop goes after any character above "." in Unicode order; the
// characters at and below it, such as ")", "-" and ",", end a text as it is.
TEST(ErrorMessageForDisplay, AddsAFullStopOnlyAfterCharactersAboveIt)
{
    const std::pair<QString, QString> cases[] = {
        {u"Cannot open file a.txt"_s, u"Cannot open file a.txt."_s},
        {u"'' is not a valid integer value"_s, u"'' is not a valid integer value."_s},
        {u"ends in a digit 7"_s, u"ends in a digit 7."_s},
        {u"ends in a slash/"_s, u"ends in a slash/."_s},
        {u"ends in Cyrillic ж"_s, u"ends in Cyrillic ж."_s},
        {u"ends in a stop."_s, u"ends in a stop."_s},
        {u"ends in a bracket)"_s, u"ends in a bracket)"_s},
        {u"ends in a dash-"_s, u"ends in a dash-"_s},
        {u"ends in a comma,"_s, u"ends in a comma,"_s},
        {u""_s, u""_s},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(ErrorMessageForDisplay(text).toStdString(), shown.toStdString());
}
