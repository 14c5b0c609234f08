// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFileLoad.h"

#include <string_view>

// Derives the editor's text, the model and the problem's place from one read of the file.
ModelFileLoad ModelFileLoad::Read(const QString& fileName, WireframeModel& model)
{
    return OfBytes(EditorFile::Read(fileName), model);
}

ModelFileLoad ModelFileLoad::OfBytes(QByteArrayView bytes, WireframeModel& model)
{
    ModelFileLoad load;
    // Must precede ReadModelText: it throws on oversized input, while the model is still
    // unchanged.
    load.text = EditorFile::Decode(bytes);
    load.report = ReadModelText(model, std::string_view(bytes.data(), std::size_t(bytes.size())));
    load.problem = FindProblemInText(load.text.text, load.text.encoding, load.report);
    return load;
}
