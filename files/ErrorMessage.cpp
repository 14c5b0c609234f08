// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorMessage.h"

// Appends a full stop judging by the last UTF-16 unit alone; empty text stays empty.
QString ErrorMessageForDisplay(const QString& text)
{
    QString shown = text;
    if (!shown.isEmpty() && shown.back().unicode() > u'.')
        shown += u'.';
    return shown;
}
