// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderMessages.h"

#include "ModelFileReader.h"
#include "UserDialogs.h"

void ShowReaderMessages(UserDialogs& dialogs, QWidget* parent, const ModelFileReport& report, const QString& details)
{
    const QString title = QString::fromUtf8(kReaderMessageTitle);
    if (report.problem == ModelFileReport::Problem::BadNumbers)
        dialogs.ShowMessage(parent, title, QString::fromUtf8(kBadNumbersMessage), MessageIcon::Error, details);
    if (report.problem == ModelFileReport::Problem::CannotOpen)
        dialogs.ShowMessage(parent, title, QString::fromUtf8(kCannotOpenMessage), MessageIcon::None, details);
    if (report.moreThanCapacity)
        dialogs.ShowMessage(parent, title, QString::fromUtf8(kMoreThanCapacityMessage), MessageIcon::Warning, details);
}
