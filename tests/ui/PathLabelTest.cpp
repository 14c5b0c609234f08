// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathLabel.h"

#include "ProgramFont.h"
#include "QStringPrinter.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how a long path is shortened to a pixel width and how the label holding it behaves in a
// layout. Each row is measured with ProgramFont, the same metrics that are handed to
// PathLabel::elided, so the room and the result are in the same units. For example,
// "/home/…/ivanov/cube.txt" has 23 characters and is given the width of 24 "x". The last test
// covers the label's own text and a file name too long for its room.
struct Elision {
    const char* label;
    QString path;
    // The width in characters of "x"; 0 for as wide as the path.
    int widthInX;
    QString expected;
};

void PrintTo(const Elision& c, std::ostream* out)
{
    *out << c.label;
}

class PathLabelTest : public ::testing::TestWithParam<Elision> {};

TEST_P(PathLabelTest, LeavesOutTheMiddleAndKeepsTheFileName)
{
    const Elision& c = GetParam();
    const QFontMetrics metrics(ProgramFont());
    // For width 0 the room equals the path's own advance, so the row tests the exact fit: a path
    // that just fits must come back unshortened.
    const int width =
        c.widthInX > 0 ? metrics.horizontalAdvance(QString(c.widthInX, u'x')) : metrics.horizontalAdvance(c.path);
    const QString shown = PathLabel::elided(c.path, metrics, width);
    EXPECT_EQ(shown, c.expected);
    EXPECT_LE(metrics.horizontalAdvance(shown), width);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathLabelTest,
                         ::testing::Values(Elision{"Fits", u"/home/ivanov/cube.txt"_s, 0, u"/home/ivanov/cube.txt"_s},
                                           Elision{"DropsTheMiddleFolders",
                                                   u"/home/students/group-12/ivanov/cube.txt"_s, 24,
                                                   u"/home/…/ivanov/cube.txt"_s},
                                           Elision{"KeepsOnlyTheFileName", u"/home/students/group-12/ivanov/cube.txt"_s,
                                                   12, u"…/cube.txt"_s},
                                           Elision{"RelativePath", u"work/students/group-12/ivanov/cube.txt"_s, 23,
                                                   u"work/…/ivanov/cube.txt"_s}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(PathLabel, HoldsTheWholePathAndDoesNotWidenTheWindow)
{
    const QString path = u"/home/students/group-12/ivanov/cube.txt"_s;
    PathLabel label(path);
    EXPECT_EQ(label.text(), path);
    // A zero minimum width lets a layout squeeze the label below the length of its text.
    EXPECT_EQ(label.minimumSizeHint().width(), 0);

    // Not even the name fits: its end stays, the extension with it.
    const QFontMetrics metrics(ProgramFont());
    const QString shown = PathLabel::elided(u"/home/a-very-long-model-name.txt"_s, metrics, 60);
    // Only the two ends are compared, since the number of characters that fit in 60 pixels depends
    // on the font.
    EXPECT_TRUE(shown.startsWith(u"…"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u"name.txt"_s)) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), 60);
}

} // namespace
