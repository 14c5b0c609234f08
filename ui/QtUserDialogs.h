// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserDialogs.h"

// The real dialogs: message boxes, file dialogs and the print dialog.
class QtUserDialogs : public UserDialogs {
public:
    void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                     const QString& details) override;
    bool AskYesNo(QWidget* parent, const QString& title, const QString& question) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& title, const QString& question) override;
    std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogOptions& options) override;
    bool SetUpPrinter(QWidget* parent, QPrinter& printer, const QString& pdfFile) override;
};
