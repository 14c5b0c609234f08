// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

enum class MessageIcon { None, Error, Warning, Information };

// The answer to a question with the buttons Да, Нет and Отмена.
enum class Answer { Yes, No, Cancel };

struct FileDialogOptions {
    // Qt name filters, e.g. "все файлы (*)"; the first one is preselected.
    QStringList nameFilters;
    // What a name typed without a suffix gets in a save dialog when the chosen
    // filter has no suffix of its own ("*"); with "*.svg" chosen it gets svg.
    QString defaultSuffix;
    QString initialName;
    // The dialog's caption; empty for the dialog's own.
    QString title;
};

// Every modal question the program asks goes through here, so tests can
// answer in place of the user.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // details, where not empty, goes below the text in a line of its own.
    virtual void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon,
                             const QString& details) = 0;
    // A question with the buttons Да and Нет; true for Да.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& question) = 0;
    // A question with the buttons Да, Нет and Отмена; closing the box is
    // Отмена.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& title, const QString& question) = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogOptions& options) = 0;
    // Replacing an existing file is not asked about: the caller asks, where
    // it should.
    virtual std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogOptions& options) = 0;
    // The print dialog over the printer, which it sets up as the user
    // chooses; false when the user cancels. Printing to a file proposes
    // pdfFile.
    virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer, const QString& pdfFile) = 0;
};
