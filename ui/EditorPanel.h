// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EditorFile.h"
#include "ProblemInText.h"

#include <QFrame>

#include <optional>

class QPlainTextEdit;
struct ModelFileReport;

// The model file's editor (Panel2 with Memo1). It remembers the encoding
// its text came in, so that saving writes the file back alike.
class EditorPanel : public QFrame {
    Q_OBJECT

public:
    explicit EditorPanel(QWidget* parent);

    // Empties the editor; the next save writes UTF-8.
    void clear();
    // Shows the text as a new UTF-8 text.
    void setText(const QString& text);

    // Where the reader's problem lies in the editor's text, read from the file
    // just before.
    std::optional<ProblemInText> findProblem(const ModelFileReport& report) const;
    // Shows the panel and selects the text with the keyboard focus on it.
    void showProblem(const ProblemInText& problem);

    // Throw CommandError with the message for the user.
    void fillFromFile(const QString& fileName);
    void writeToFile(const QString& fileName);

    // The controls that take the keyboard focus, in the order Tab visits them.
    QList<QWidget*> focusOrder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text() const;

    QPlainTextEdit* editor_ = nullptr; // Memo1
    TextEncoding encoding_ = TextEncoding::Utf8;
};
