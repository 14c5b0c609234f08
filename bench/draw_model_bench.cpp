// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of the picture routines on the real image: a full model of 50 lines on
// an image the size of the main window's client area.
#include "BenchSupport.h"
#include "Color.h"
#include "PictureRoutines.h"
#include "ProgramFont.h"
#include "QImageSurface.h"
#include "WireframeModel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>

#include <benchmark/benchmark.h>

namespace {

constexpr int kImageWidth = 632;
constexpr int kImageHeight = 434;

WireframeModel FullModel(int viewKind)
{
    WireframeModel model = BenchSupport::FullModel();
    model.viewKind = viewKind;
    return model;
}

// The image and surface as the drawing area makes them.
struct Picture {
    QImage image{kImageWidth, kImageHeight, QImage::Format_RGB32};
    QImageSurface surface{image, ProgramFont(), QGuiApplication::palette().color(QPalette::Button),
                          QGuiApplication::palette().color(QPalette::WindowText)};

    Picture() { ClearPicture(surface); }
};

void BM_DrawModel(benchmark::State& state)
{
    const WireframeModel model = FullModel(static_cast<int>(state.range(0)));
    Picture picture;
    for (auto _ : state) {
        DrawModel(picture.surface, model, kLineColor);
        benchmark::ClobberMemory();
    }
    BenchSupport::ExpectDrawn(state, picture.image, kLineColor);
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
    BenchSupport::ExpectDrawn(state, picture.image, kLineColor);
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
    BenchSupport::ExpectDrawn(state, picture.image, kSelectedLineColor);
}

// view: 0 orthogonal, 1 isometric, 2 dimetric.
BENCHMARK(BM_DrawModel)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClearPictureAndDrawModel)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSelectedLine)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    BenchSupport::DrawWithoutAScreen();
    QGuiApplication app(argc, argv);
    return BenchSupport::RunBenchmarks(argc, argv);
}
