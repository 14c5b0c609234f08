// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InvisibleCharacters.h"
#include "QStringPrinter.h"

#include <QFont>
#include <QRawFont>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The stand-ins for invisible characters are drawn, not boxes: DejaVu Sans
// has them, which the window's fonts fall back to, and DejaVu Sans Mono,
// in which the HTML report quotes.
TEST(StandInGlyphs, EveryStandInHasAGlyphInTheProgramsFonts)
{
    const QString every = u"\u00A0\t\x1A\uFEFF"_s + QChar(0) + u"\x7F\u0085\u200B…"_s;
    const QString shown = InvisibleCharacters::Quote(every + every, every.size()).text;
    for (const QString& family : {u"DejaVu Sans"_s, u"DejaVu Sans Mono"_s}) {
        const QRawFont font = QRawFont::fromFont(QFont(family));
        ASSERT_EQ(font.familyName(), family) << "fonts-dejavu-core";
        for (const QChar c : shown)
            EXPECT_TRUE(font.supportsCharacter(c))
                << family.toStdString() << " U+" << std::hex << unsigned(c.unicode());
    }
}

} // namespace
