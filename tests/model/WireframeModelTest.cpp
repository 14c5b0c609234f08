// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WireframeModel.h"

#include <gtest/gtest.h>

// These tests pin down the state a new model starts with, what EraseAll clears and what it leaves,
// and that a coordinate written through At is the one the arrays and Line show.
TEST(WireframeModel, StartsWithFiftyZeroLinesAndTheDefaultView)
{
    const WireframeModel model;
    EXPECT_EQ(model.lineCount, 50);
    EXPECT_EQ(model.originX, 400);
    EXPECT_EQ(model.originY, 200);
    EXPECT_EQ(model.currentLine, 0);
    EXPECT_EQ(model.viewKind, 0);
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        EXPECT_EQ(model.Line(i), ModelLine{});
}

TEST(WireframeModel, EraseAllZeroesEveryLineAndKeepsTheViewState)
{
    WireframeModel model;
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        model.SetLine(i, {i, -5, 250, 1, 2, 3});
    model.viewKind = 2;
    model.currentLine = 7;
    model.EraseAll();
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        EXPECT_EQ(model.Line(i), ModelLine{});
    EXPECT_EQ(model.viewKind, 2);
    EXPECT_EQ(model.lineCount, 50);
    EXPECT_EQ(model.originX, 400);
}

TEST(WireframeModel, CoordinatesAreReachableByName)
{
    WireframeModel model;
    model.At(Coordinate::Yk, 3) = 250;
    model.At(Coordinate::Xn, 49) = -5;
    EXPECT_EQ(model.Yk[3], 250);
    EXPECT_EQ(model.Line(49).Xn, -5);
}
