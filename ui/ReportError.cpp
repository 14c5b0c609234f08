// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReportError.h"

#include "ErrorMessage.h"
#include "UserDialogs.h"

// Callers pass the raw text of the error; ErrorMessageForDisplay words it here, in one place.
void ReportError(UserDialogs& dialogs, QWidget* parent, const QString& text)
{
    dialogs.ShowMessage(parent, kApplicationTitle, ErrorMessageForDisplay(text), MessageIcon::Error, {});
}
