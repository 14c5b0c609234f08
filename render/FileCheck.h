// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileResult.h"
#include "PdfExport.h"
#include "PictureExport.h"
#include "PictureRenderer.h"
#include "RenderOptions.h"

#include <QString>

#include <memory>
#include <vector>

struct ModelLine;
struct ModelSource;
struct WireframeModel;

// One model file's way through wireframe-render: read as "Все линии" reads
// it, checked, compared with the reference, and drawn into the output
// folder. Each thread that checks files has one of its own, with its own
// picture; made in the main thread, where the look of the window is read.
class FileCheck {
public:
    struct Settings {
        QString outputFolder;
        RenderOptions::View view = RenderOptions::View::Orto;
        bool svg = false;
        // The printed page as NAME-VIEW.pdf too.
        bool pdf = false;
        // The three views as PNG for the HTML report, whatever the view.
        bool views = false;
        double scale = 1;
    };

    explicit FileCheck(const Settings& settings);
    FileCheck(const FileCheck&) = delete;
    FileCheck& operator=(const FileCheck&) = delete;

    FileResult Check(const ModelSource& source);

    // Each model is compared with its student's reference, if any.
    // The load step of "Все линии" on a model that was just erased: the
    // editor takes the file in (an error there ends the step, as in the
    // program), then the reader fills the model, and the checks look at the
    // editor's text. The file is read once, and both steps use its bytes:
    // standard input for "-" cannot be read again.
    static FileResult Load(const QString& file, WireframeModel& model);

private:
    Settings settings_;
    PictureRenderer renderer_;
    PictureExport exporter_;
    PdfExport pdfExport_;
    // With views: the orthogonal, isometric and dimetric PNG.
    std::vector<std::unique_ptr<PictureExport>> viewExporters_;
};
