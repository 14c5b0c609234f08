// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WireframeModel.h"

#include <utility>

// Moves whole lines in and out of six parallel arrays, where one index means the same line in
// each. EraseAll and Lines loop over SetLine and Line, whose at() throws std::out_of_range for an
// index outside 0..49.
void WireframeModel::EraseAll()
{
    for (int i = 0; i < lineCount; ++i)
        SetLine(i, ModelLine{});
}

ModelLine WireframeModel::Line(int index) const
{
    return {Xn.at(index), Yn.at(index), Zn.at(index), Xk.at(index), Yk.at(index), Zk.at(index)};
}

std::vector<ModelLine> WireframeModel::Lines(int count) const
{
    std::vector<ModelLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(Line(i));
    return lines;
}

void WireframeModel::SetLine(int index, const ModelLine& line)
{
    Xn.at(index) = line.Xn;
    Yn.at(index) = line.Yn;
    Zn.at(index) = line.Zn;
    Xk.at(index) = line.Xk;
    Yk.at(index) = line.Yk;
    Zk.at(index) = line.Zk;
}

WireframeModel::Column& WireframeModel::ColumnOf(Coordinate coordinate)
{
    // The const overload picks the array; const may be cast away because this overload runs on a
    // non-const model.
    return const_cast<Column&>(std::as_const(*this).ColumnOf(coordinate));
}

const WireframeModel::Column& WireframeModel::ColumnOf(Coordinate coordinate) const
{
    switch (coordinate) {
    case Coordinate::Xn:
        return Xn;
    case Coordinate::Yn:
        return Yn;
    case Coordinate::Zn:
        return Zn;
    case Coordinate::Xk:
        return Xk;
    case Coordinate::Yk:
        return Yk;
    case Coordinate::Zk:
        return Zk;
    }
    // Reached only by a value that is none of the enumerators.
    return Xn;
}
