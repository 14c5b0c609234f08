// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of a model's text that the window runs as the student types,
// on texts of the editor's capacity (1 MiB of file, as many characters of
// ASCII): ModelTextChecks::Check alone, and FindRemarksInText, which places
// and words the remarks for the window's list.
//   text_checks_bench [--benchmark_filter=...]
#include "EditorFile.h"
#include "ModelTextChecks.h"
#include "RemarkInText.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

enum class Text {
    // Lines of seven numbers with a few mistakes: the remarks stop at the
    // fiftieth line, and the rest is past capacity.
    ModelLines,
    // Lines of six numbers: a remark on each of the first fifty.
    ShortLines,
    // One line of numbers without a break.
    OneLine,
    // A word that is no number first: the reader stops at once, every text
    // line is still counted.
    BadWordFirst,
    // White space, and a short line at its end: every character is looked
    // at.
    WhiteSpaceThenAShortLine,
};

// One line of the text; the line number n is that of a model of fifty.
QString LineOf(Text kind, int i)
{
    const int n = i % 50;
    const QString six = QStringLiteral("%1 %2 %3 0 %4 %5").arg(n).arg(n * 2).arg(n + 7).arg(i % 97).arg(n % 13);
    switch (kind) {
    case Text::ModelLines:
    case Text::BadWordFirst:
        return six + QStringLiteral(" 100\n");
    case Text::ShortLines:
        return six + u'\n';
    case Text::OneLine:
        return six + QStringLiteral(" 100 ");
    case Text::WhiteSpaceThenAShortLine:
        return QStringLiteral(" \t \n");
    }
    return {};
}

QString Of(Text kind)
{
    QString text;
    text.reserve(kEditorCapacity);
    if (kind == Text::BadWordFirst)
        text += u"x\n";
    for (int i = 0; text.size() + 40 < kEditorCapacity; ++i)
        text += LineOf(kind, i);
    if (kind == Text::WhiteSpaceThenAShortLine)
        text += u"1 2 3";
    return text;
}

void BM_ModelTextChecks(benchmark::State& state)
{
    const QString text = Of(Text(state.range(0)));
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    std::size_t remarks = 0;
    for (auto _ : state) {
        const auto found = ModelTextChecks::Check(units);
        remarks = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["remarks"] = double(remarks);
}

void BM_FindRemarksInText(benchmark::State& state)
{
    const QString text = Of(Text(state.range(0)));
    std::size_t remarks = 0;
    for (auto _ : state) {
        const auto found = FindRemarksInText(text);
        remarks = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["remarks"] = double(remarks);
}

const std::vector<std::int64_t> kTexts = {int(Text::ModelLines), int(Text::ShortLines), int(Text::OneLine),
                                          int(Text::BadWordFirst), int(Text::WhiteSpaceThenAShortLine)};

BENCHMARK(BM_ModelTextChecks)->ArgName("text")->ArgsProduct({kTexts})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindRemarksInText)->ArgName("text")->ArgsProduct({kTexts})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
