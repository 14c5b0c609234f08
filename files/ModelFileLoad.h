// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EditorFile.h"
#include "ModelFileReader.h"
#include "ProblemInText.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

struct WireframeModel;

// A model file as the load step of "Все линии" takes it, for the window, its
// comparison with a reference and wireframe-render alike: its bytes read
// once, decoded as the editor shows them, the model read from the same
// bytes, and where the reader's problem lies in the editor's text.
struct ModelFileLoad {
    EditorText text;
    ModelFileReport report;
    std::optional<ProblemInText> problem;

    // Throws FileReadError when the file cannot be read and CommandError
    // when the editor could not hold it, before the model is touched.
    static ModelFileLoad Read(const QString& fileName, WireframeModel& model);
    // The same for bytes read already, such as standard input's.
    static ModelFileLoad OfBytes(QByteArrayView bytes, WireframeModel& model);
};
