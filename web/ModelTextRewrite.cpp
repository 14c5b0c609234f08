// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTextRewrite.h"

#include "ModelFileScanner.h"
#include "WireframeModel.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kValuesPerGroup = 7;

// Where each number of a group lies in the text, in bytes.
struct Token {
    std::size_t start = 0;
    std::size_t end = 0;
};

std::string TextLine(int number, const ModelLine& line)
{
    std::string text = std::to_string(number);
    for (const std::int32_t value : {line.Xn, line.Yn, line.Zn, line.Xk, line.Yk, line.Zk})
        text += ' ' + std::to_string(value);
    return text;
}

} // namespace

std::optional<std::string> ModelTextRewrite::SetLine(std::string_view text, int index, const ModelLine& line)
{
    if (index < 0 || index >= WireframeModel::kCapacity)
        return std::nullopt;
    ModelFileScanner scanner(text);
    for (int group = 0; group <= index; ++group) {
        std::array<Token, kValuesPerGroup> tokens;
        for (int k = 0; k < kValuesPerGroup; ++k) {
            std::int32_t value = 0;
            const auto outcome = scanner.ReadInteger(value);
            if (outcome == ModelFileScanner::Outcome::EndOfInput && k == 0) {
                // The text ends before this group: the lines from here on
                // are added, the one asked for with its numbers.
                std::string rewritten(text);
                if (!rewritten.empty() && rewritten.back() != '\n' && rewritten.back() != '\r')
                    rewritten += '\n';
                for (int added = group; added <= index; ++added)
                    rewritten += TextLine(added, added == index ? line : ModelLine{}) + '\n';
                return rewritten;
            }
            if (outcome != ModelFileScanner::Outcome::Value)
                return std::nullopt;
            tokens[k] = {scanner.TokenStartOffset(), scanner.NextOffset()};
        }
        if (group < index)
            continue;
        // The coordinates replaced from the last, so that the places of the
        // earlier ones stay.
        std::string rewritten(text);
        const std::array<std::int32_t, kValuesPerGroup - 1> values{line.Xn, line.Yn, line.Zn,
                                                                   line.Xk, line.Yk, line.Zk};
        for (int k = kValuesPerGroup - 1; k >= 1; --k)
            rewritten.replace(tokens[k].start, tokens[k].end - tokens[k].start, std::to_string(values[k - 1]));
        return rewritten;
    }
    return std::nullopt;
}
