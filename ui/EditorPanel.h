// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EditorFile.h"
#include "ProblemInText.h"
#include "RemarkInText.h"

#include <QFrame>

#include <optional>
#include <vector>

class QPlainTextEdit;
class QTimer;

// The model file's editor (Panel2 with Memo1). It remembers the encoding
// its text came in, so that saving writes the file back alike, and the text
// it last loaded or saved, so that it knows when the student has changes that
// a reload would throw away.
class EditorPanel : public QFrame {
    Q_OBJECT

public:
    explicit EditorPanel(QWidget* parent);

    // The text differs from what was last loaded from or saved to a file.
    bool hasUnsavedChanges() const { return unsaved_; }

    // Empties the editor; the next save writes UTF-8.
    void clear();
    // Shows the text as a new UTF-8 text, not yet in any file.
    void setText(const QString& text);

    // Shows the panel and selects the text with the keyboard focus on it.
    void showProblem(const ProblemInText& problem);
    // The same for any text of the editor, in characters.
    void selectText(qsizetype start, qsizetype length);

    // Shows the text of a file just read, which the student has not changed.
    void showFileText(const EditorText& text);
    // Throw CommandError with the message for the user.
    void fillFromFile(const QString& fileName);
    void writeToFile(const QString& fileName);

    // The controls that take the keyboard focus, in the order Tab visits them.
    QList<QWidget*> focusOrder() const;

signals:
    void unsavedChangesChanged(bool unsaved);
    // What the line-by-line checks find in the text, soon after each change.
    void remarksFound(const std::vector<RemarkInText>& remarks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text() const;
    void setFileText(const QString& text);
    void compareWithFileText();
    void checkText();

    QPlainTextEdit* editor_ = nullptr; // Memo1
    TextEncoding encoding_ = TextEncoding::Utf8;
    // The text as it was last loaded or saved.
    QString fileText_;
    bool unsaved_ = false;
    // Typing runs the checks once it pauses.
    QTimer* checkTimer_ = nullptr;
};
