// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchSupport.h"

#include <QImage>
#include <QtGlobal>

#include <cstdint>

namespace BenchSupport {

WireframeModel FullModel()
{
    WireframeModel model;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat soonest, so the upper 16 are used: the first
        // call gives 54236 % 101 = 100.
        return static_cast<std::int32_t>((seed >> 16) % 101);
    };
    // Braced initializers are evaluated left to right, which fixes the order of the six calls.
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        model.SetLine(i, {next(), next(), next(), next(), next(), next()});
    model.currentLine = 7;
    return model;
}

bool ExpectDrawn(benchmark::State& state, const QImage& image, Color color)
{
    // qRgb sets alpha to 255, so only an opaque, exact match counts, not a blended edge.
    const QRgb wanted = qRgb(color.r, color.g, color.b);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                return true;
    state.SkipWithError("nothing of the expected colour was drawn");
    return false;
}

void DrawWithoutAScreen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int RunBenchmarks(int argc, char** argv)
{
    // Initialize removes the flags it knows from argv; what remains is reported as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchSupport
