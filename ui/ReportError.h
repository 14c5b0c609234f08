// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;
class UserDialogs;

// Caption of error boxes and the program's short title.
inline const QString kApplicationTitle = QStringLiteral("Лаб.раб.№1");

// Shows the text of an error that ended a command in an error box, as
// ErrorMessageForDisplay words it.
void ReportError(UserDialogs& dialogs, QWidget* parent, const QString& text);
