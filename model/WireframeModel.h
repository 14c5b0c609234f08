// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelLine.h"

#include <array>
#include <cstdint>
#include <vector>

// The coordinates of one line, in the order the model file and the arrays use.
enum class Coordinate { Xn, Yn, Zn, Xk, Yk, Zk };

// The whole data of the program: fifty lines as six parallel arrays, and the
// few values that say where and how the picture is drawn and which line is
// being edited. Plain data; every command reads and writes the fields.
struct WireframeModel {
    static constexpr int kCapacity = 50;
    using Column = std::array<std::int32_t, kCapacity>;

    Column Xn{};
    Column Yn{};
    Column Zn{};
    Column Xk{};
    Column Yk{};
    Column Zk{};

    std::int32_t lineCount = kCapacity;
    std::int32_t originX = 400;
    std::int32_t originY = 200;
    std::int32_t currentLine = 0;
    std::int32_t viewKind = 0;

    // Zeroes the coordinates of lines 0..lineCount-1; the view state stays.
    void EraseAll();

    ModelLine Line(int index) const;
    // Lines 0..count-1.
    std::vector<ModelLine> Lines(int count) const;
    void SetLine(int index, const ModelLine& line);

    Column& ColumnOf(Coordinate coordinate);
    const Column& ColumnOf(Coordinate coordinate) const;

    std::int32_t& At(Coordinate coordinate, int index) { return ColumnOf(coordinate).at(index); }
    std::int32_t At(Coordinate coordinate, int index) const { return ColumnOf(coordinate).at(index); }
};
