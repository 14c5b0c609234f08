// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;
class UserDialogs;
struct ModelFileReport;

// Tells the user what the reader found, in the program's words, with
// details (which file, where the mistake is) below the text.
void ShowReaderMessages(UserDialogs& dialogs, QWidget* parent, const ModelFileReport& report, const QString& details);
