#include "EditorPanel.h"

#include "FormControls.h"

#include <QPlainTextEdit>
#include <QTextDocument>

EditorPanel::EditorPanel(QWidget* parent) : QFrame(parent)
{
    FormControls::MakePanel(this, "Panel2");
    setGeometry(0, 32, 185, 185);
    FormControls::AddLabel(this, "Label12", QStringLiteral("N  Xn  Yn  Zn  Xk  Yk  Zk"), 16, 8);
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("Memo1"));
    editor_->setGeometry(16, 24, 161, 153);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void EditorPanel::clear()
{
    editor_->clear();
    encoding_ = TextEncoding::Utf8;
}

void EditorPanel::setText(const QString& text)
{
    editor_->setPlainText(text);
    encoding_ = TextEncoding::Utf8;
}

void EditorPanel::fillFromFile(const QString& fileName)
{
    const EditorText loaded = EditorFile::Load(fileName);
    editor_->setPlainText(loaded.text);
    encoding_ = loaded.encoding;
}

void EditorPanel::writeToFile(const QString& fileName)
{
    // toPlainText would turn no-break spaces into plain ones; the file must
    // keep every character it was read with.
    QString text = editor_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    encoding_ = EditorFile::Save(fileName, text, encoding_);
}
