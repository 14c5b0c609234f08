// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorPanel.h"

#include "FormControls.h"
#include "ModelTextLayout.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

EditorPanel::EditorPanel(QWidget* parent) : QFrame(parent)
{
    FormControls::MakePanel(this, "Panel2");
    setGeometry(0, 32, 185, 185);
    FormControls::AddLabel(this, "Label12", QStringLiteral("N  Xn  Yn  Zn  Xk  Yk  Zk"), 16, 8);
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("Memo1"));
    editor_->setAccessibleName(QStringLiteral("Редактор модели"));
    editor_->setGeometry(16, 24, 161, 153);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* document = new QTextDocument(editor_);
    document->setDocumentLayout(new ModelTextLayout(document, *editor_->viewport()));
    document->setDefaultFont(editor_->font());
    editor_->setDocument(document);
    editor_->setWordWrapMode(QTextOption::WordWrap);
    // Numbers read left to right; left open, Qt looks through the whole of a
    // line for its direction at every blink of the cursor.
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document->setDefaultTextOption(option);
    // White space between numbers is any white space: Tab leaves the editor
    // like any other control, instead of typing a tab into the model.
    editor_->setTabChangesFocus(true);
    editor_->installEventFilter(this);
    connect(editor_->document(), &QTextDocument::contentsChanged, this, &EditorPanel::compareWithFileText);

    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    checkTimer_->setInterval(kRemarksCheckDelayMs);
    connect(checkTimer_, &QTimer::timeout, this, &EditorPanel::checkText);
    connect(editor_->document(), &QTextDocument::contentsChanged, checkTimer_, qOverload<>(&QTimer::start));
}

void EditorPanel::checkText()
{
    checkTimer_->stop();
    emit remarksFound(FindRemarksInText(text()));
}

// Ctrl+Tab leaves the editor too, as in the text editors of Qt's dialogs.
bool EditorPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::ControlModifier)
            && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool forward = key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
            QWidget* next = forward ? editor_->nextInFocusChain() : editor_->previousInFocusChain();
            while (next != editor_ && !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
                next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

QList<QWidget*> EditorPanel::focusOrder() const
{
    return {editor_};
}

void EditorPanel::clear()
{
    editor_->clear();
    encoding_ = TextEncoding::Utf8;
    checkText();
}

void EditorPanel::setFileText(const QString& text)
{
    fileText_ = text;
    compareWithFileText();
}

// Typing a character and deleting it again leaves nothing unsaved. Most edits
// change the length, which tells without building the text.
void EditorPanel::compareWithFileText()
{
    const bool unsaved = editor_->document()->characterCount() - 1 != fileText_.size() || text() != fileText_;
    if (unsaved == unsaved_)
        return;
    unsaved_ = unsaved;
    emit unsavedChangesChanged(unsaved_);
}

void EditorPanel::setText(const QString& text)
{
    editor_->setPlainText(text);
    encoding_ = TextEncoding::Utf8;
    checkText();
}

void EditorPanel::showProblem(const ProblemInText& problem)
{
    selectText(problem.start, problem.length);
}

void EditorPanel::selectText(qsizetype start, qsizetype length)
{
    show();
    QTextCursor cursor(editor_->document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    editor_->ensureCursorVisible();
    editor_->setFocus(Qt::OtherFocusReason);
}

// toPlainText would turn no-break spaces into plain ones; the file must
// keep every character it was read with.
QString EditorPanel::text() const
{
    QString text = editor_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void EditorPanel::showFileText(const EditorText& loaded)
{
    // Set first, so that the text coming in is no change; then as the editor
    // holds it.
    fileText_ = loaded.text;
    editor_->setPlainText(loaded.text);
    encoding_ = loaded.encoding;
    setFileText(text());
    checkText();
}

void EditorPanel::fillFromFile(const QString& fileName)
{
    showFileText(EditorFile::Load(fileName));
}

// A save that fails leaves the text unsaved.
void EditorPanel::writeToFile(const QString& fileName)
{
    const QString saved = text();
    encoding_ = EditorFile::Save(fileName, saved, encoding_);
    setFileText(saved);
}
