// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserDialogs.h"

// What the file dialogs for model files offer: text files first, then all.
inline const FileDialogOptions& ModelFileDialog()
{
    static const FileDialogOptions options = {
        {QStringLiteral("текстовый файл (txt) (*.txt)"), QStringLiteral("все файлы (*)")},
        QStringLiteral("txt"),
        QStringLiteral("*.txt"),
    };
    return options;
}
