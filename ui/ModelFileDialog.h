// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserDialogs.h"

// What the file dialogs for model files offer: text files first, then all;
// under the dialog's own caption unless a title is given.
inline FileDialogOptions ModelFileDialog(const QString& title = {})
{
    return {
        {QStringLiteral("текстовый файл (txt) (*.txt)"), QStringLiteral("все файлы (*)")},
        QStringLiteral("txt"),
        QStringLiteral("*.txt"),
        title,
    };
}
