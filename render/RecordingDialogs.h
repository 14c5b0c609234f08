#pragma once

#include "UserDialogs.h"

#include <QStringList>

// The program's dialogs without a user: messages are kept instead of shown,
// file dialogs are cancelled. Lets the command line use the program's own
// windows and wording.
class RecordingDialogs : public UserDialogs {
public:
    void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) override;
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogOptions& options) override;

    // Returns the messages shown since the last call and forgets them.
    QStringList TakeMessages();

private:
    QStringList messages_;
};
