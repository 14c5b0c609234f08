// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PictureFile.h"
#include "RenderOptions.h"
#include "ViewKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class PictureRenderer;
class SegmentComparison;
struct WireframeModel;

// Writes a model's picture in the chosen view as PNG, and as SVG if asked,
// into the output folder; the names come from the model file's name. The
// view "all" is one sheet with the three pictures side by side.
class PictureExport {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)

public:
    static constexpr int kSheetGap = 4;

    PictureExport(PictureRenderer& renderer, const QString& folder, RenderOptions::View view, bool svg);

    // What became of a model's pictures.
    struct Outcome {
        // What could not be written, in words.
        QStringList errors;
        bool pngWritten = false;
    };

    // The stem may begin with folders below the output folder, which must
    // be there.
    Outcome Write(const QString& stem, const WireframeModel& model, const SegmentComparison* comparison);

    // "NAME-orto.png" for the stem NAME, the view orto and the suffix png.
    static QString FileName(const QString& stem, RenderOptions::View view, const QString& suffix);
    // The stem of a model file's pictures: its name without the last suffix,
    // as LocalFileName::ForDisplay shows it; "stdin" for standard input.
    static QString Stem(const QString& modelFile);
    // The program's views that the view option stands for, left to right.
    static std::vector<ViewKind> ViewsOf(RenderOptions::View view);

    // The sheet of the three views: a copy of each picture, left to right.
    QImage Sheet(const WireframeModel& model, const SegmentComparison* comparison);

private:
    PictureFile::Written WritePng(const QString& path, const WireframeModel& model,
                                  const SegmentComparison* comparison);
    PictureFile::Written WriteSvg(const QString& path, const QString& title, const WireframeModel& model,
                                  const SegmentComparison* comparison);

    PictureRenderer& renderer_;
    QDir folder_;
    RenderOptions::View view_;
    bool svg_;
};
