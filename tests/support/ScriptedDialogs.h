// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserDialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Answers the program's questions from a script and records every message,
// so tests never block on a modal window.
class ScriptedDialogs : public UserDialogs {
public:
    struct Message {
        QString title;
        QString text;
        MessageIcon icon;
        QString details;
    };

    // Runs as each message box closes, to look at the window just then.
    std::function<void()> afterMessage;

    std::vector<Message> messages;
    std::vector<FileDialogOptions> fileDialogs;
    // One answer per file dialog, in order; nothing left means the user cancels.
    std::deque<std::optional<QString>> fileAnswers;
    std::vector<Message> questions;
    // One answer per question, in order; nothing left means Нет.
    std::deque<bool> yesNoAnswers;
    // The questions with Отмена, and one answer each; nothing left means
    // Отмена.
    std::vector<Message> threeWayQuestions;
    std::deque<Answer> threeWayAnswers;
    // The page each print dialog was shown with, and the PDF file it
    // proposed for printing to a file.
    std::vector<QPageLayout> printDialogs;
    std::vector<QString> printProposals;
    // One answer per print dialog, in order: the PDF file the printer is to
    // write, as printing to a file does; nothing left means the user cancels.
    std::deque<std::optional<QString>> printAnswers;
    // Runs on the printer of each print dialog that is not cancelled, after
    // the answer, for what else the user chooses there: the orientation, say.
    std::function<void(QPrinter&)> choosePrinter;

    void ShowMessage(QWidget*, const QString& title, const QString& text, MessageIcon icon,
                     const QString& details) override
    {
        messages.push_back({title, text, icon, details});
        if (afterMessage)
            afterMessage();
    }

    bool AskYesNo(QWidget*, const QString& title, const QString& question) override
    {
        questions.push_back({title, question, MessageIcon::None, {}});
        bool answer = false;
        if (!yesNoAnswers.empty()) {
            answer = yesNoAnswers.front();
            yesNoAnswers.pop_front();
        }
        return answer;
    }

    Answer AskYesNoCancel(QWidget*, const QString& title, const QString& question) override
    {
        threeWayQuestions.push_back({title, question, MessageIcon::None, {}});
        Answer answer = Answer::Cancel;
        if (!threeWayAnswers.empty()) {
            answer = threeWayAnswers.front();
            threeWayAnswers.pop_front();
        }
        return answer;
    }

    std::optional<QString> ChooseFileToOpen(QWidget*, const FileDialogOptions& options) override
    {
        return NextAnswer(options);
    }

    std::optional<QString> ChooseFileToSave(QWidget*, const FileDialogOptions& options) override
    {
        return NextAnswer(options);
    }

    bool SetUpPrinter(QWidget*, QPrinter& printer, const QString& pdfFile) override
    {
        printDialogs.push_back(printer.pageLayout());
        printProposals.push_back(pdfFile);
        if (printAnswers.empty())
            return false;
        const std::optional<QString> answer = printAnswers.front();
        printAnswers.pop_front();
        if (!answer)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*answer);
        if (choosePrinter)
            choosePrinter(printer);
        return true;
    }

private:
    std::optional<QString> NextAnswer(const FileDialogOptions& options)
    {
        fileDialogs.push_back(options);
        std::optional<QString> answer;
        if (!fileAnswers.empty()) {
            answer.swap(fileAnswers.front());
            fileAnswers.pop_front();
        }
        return answer;
    }
};
