// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of one picture of the model in space, the drawing that every mouse
// event of a drag makes: a full model of 50 lines on an image the size of the
// space window's picture, turned off the axes so that no line is a point.
#include "BenchSupport.h"
#include "DrawingAreaLook.h"
#include "ModelTurn.h"
#include "SpacePicture.h"
#include "SpaceView.h"
#include "WireframeModel.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

// The picture's size in the window at its usual size, 480 x 400.
constexpr int kImageWidth = 472;
constexpr int kImageHeight = 366;

using BenchSupport::FullModel;

ModelTurn Turned()
{
    ModelTurn turn(AxonometricMap(kIsometricParams));
    turn.Turn(30);
    turn.Tilt(20);
    return turn;
}

// The picture routine alone, one picture.
void BM_DrawSpacePicture(benchmark::State& state)
{
    const WireframeModel model = FullModel();
    const ModelTurn turn = Turned();
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    QImageSurface surface = DrawingAreaLook::SurfaceOver(image);
    for (auto _ : state) {
        DrawSpacePicture(surface, model, turn);
        benchmark::ClobberMemory();
    }
    BenchSupport::ExpectDrawn(state, image, kSelectedLineColor);
}

// The whole answer to one mouse event of a drag: the turn, the picture and
// the request to paint it. stereo: 0 one picture, 1 the pair for red-cyan
// glasses, two pictures added up.
void BM_DragOnePixel(benchmark::State& state)
{
    const bool stereo = state.range(0) != 0;
    SpaceView view;
    view.resize(kImageWidth, kImageHeight);
    view.showModel(FullModel());
    view.startFrom(AxonometricMap(kIsometricParams));
    view.setStereo(stereo);
    const QPointF start(100, 100);
    QMouseEvent press(QEvent::MouseButtonPress, start, start, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&view, &press);
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so the turn stays near the start.
        const QPointF at = start + QPointF(++step % 2, 0);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&view, &move);
        benchmark::ClobberMemory();
    }
    BenchSupport::ExpectDrawn(state, view.image(), stereo ? kRightEyeColor : kSelectedLineColor);
}

BENCHMARK(BM_DrawSpacePicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragOnePixel)->ArgName("stereo")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    BenchSupport::DrawWithoutAScreen();
    QApplication app(argc, argv);
    return BenchSupport::RunBenchmarks(argc, argv);
}
