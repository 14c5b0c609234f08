// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderMessages.h"

#include "ModelFileReader.h"
#include "UserDialogs.h"

// Turns the reader's report into message boxes, shown in the order ReaderMessages() gives them;
// all share one title and the same details, and a kind that is neither error nor warning gets no
// icon.
void ShowReaderMessages(UserDialogs& dialogs, QWidget* parent, const ModelFileReport& report, const QString& details)
{
    const QString title = QString::fromUtf8(kReaderMessageTitle);
    for (const ReaderMessage& message : ReaderMessages(report)) {
        const MessageIcon icon = message.kind == ReaderMessage::Kind::Error     ? MessageIcon::Error
                                 : message.kind == ReaderMessage::Kind::Warning ? MessageIcon::Warning
                                                                                : MessageIcon::None;
        dialogs.ShowMessage(parent, title, QString::fromUtf8(message.text), icon, details);
    }
}
