// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "WireframeModel.h"

#include <benchmark/benchmark.h>

class QImage;

// What the picture benchmarks share: their model, their check that something
// was drawn, and their main.
namespace BenchSupport {

// Fifty lines spread over the 0..100 range the debugger offers, the same
// every run; line 7 is the current one.
WireframeModel FullModel();

// A benchmark that draws nothing measures nothing: false, and the benchmark
// stopped with a message, when no pixel of the image has the colour.
bool ExpectDrawn(benchmark::State& state, const QImage& image, Color color);

// Drawing into an image needs fonts but no screen: the offscreen platform,
// unless QT_QPA_PLATFORM names another. Call it before the application.
void DrawWithoutAScreen();

// Runs the benchmarks the command line asks for; main's exit status.
int RunBenchmarks(int argc, char** argv);

} // namespace BenchSupport
