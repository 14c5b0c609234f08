// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of the picture routines on the real image: a full model of 50 lines on
// an image the size of the main window's client area.
#include "Color.h"
#include "PictureRoutines.h"
#include "ProgramFont.h"
#include "QImageSurface.h"
#include "WireframeModel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kImageWidth = 632;
constexpr int kImageHeight = 434;

// Fifty lines spread over the 0..100 range the debugger offers, the same
// every run.
WireframeModel FullModel(int viewKind)
{
    WireframeModel model;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::int32_t>((seed >> 16) % 101);
    };
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        model.SetLine(i, {next(), next(), next(), next(), next(), next()});
    model.lineCount = WireframeModel::kCapacity;
    model.viewKind = viewKind;
    model.currentLine = 7;
    return model;
}

// The image and surface as the drawing area makes them.
struct Picture {
    QImage image{kImageWidth, kImageHeight, QImage::Format_RGB32};
    QImageSurface surface{image, ProgramFont(), QGuiApplication::palette().color(QPalette::Button),
                          QGuiApplication::palette().color(QPalette::WindowText)};

    Picture() { ClearPicture(surface); }

    bool Shows(Color color) const
    {
        const QRgb wanted = qRgb(color.r, color.g, color.b);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((row[x] & 0xffffff) == (wanted & 0xffffff))
                    return true;
        }
        return false;
    }
};

// A benchmark that draws nothing measures nothing: stop it with a message.
bool Check(benchmark::State& state, const Picture& picture, Color color)
{
    if (picture.Shows(color))
        return true;
    state.SkipWithError("nothing of the expected colour was drawn");
    return false;
}

void BM_DrawModel(benchmark::State& state)
{
    const WireframeModel model = FullModel(static_cast<int>(state.range(0)));
    Picture picture;
    for (auto _ : state) {
        DrawModel(picture.surface, model, kLineColor);
        benchmark::ClobberMemory();
    }
    Check(state, picture, kLineColor);
}

// What "show all" does to the picture.
void BM_ClearPictureAndDrawModel(benchmark::State& state)
{
    const WireframeModel model = FullModel(static_cast<int>(state.range(0)));
    Picture picture;
    for (auto _ : state) {
        ClearPicture(picture.surface);
        DrawModel(picture.surface, model, kLineColor);
        benchmark::ClobberMemory();
    }
    Check(state, picture, kLineColor);
}

void BM_DrawSelectedLine(benchmark::State& state)
{
    const WireframeModel model = FullModel(static_cast<int>(state.range(0)));
    Picture picture;
    DrawModel(picture.surface, model, kLineColor);
    for (auto _ : state) {
        DrawSelectedLine(picture.surface, model, model.currentLine, kSelectedLineColor);
        benchmark::ClobberMemory();
    }
    Check(state, picture, kSelectedLineColor);
}

// view: 0 orthogonal, 1 isometric, 2 dimetric.
BENCHMARK(BM_DrawModel)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearPictureAndDrawModel)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSelectedLine)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Drawing into an image needs fonts but no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
