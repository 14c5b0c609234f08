// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolPanel.h"

#include "FormControls.h"
#include "ViewKind.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// A line edit lays out its first, empty text in the application's font before
// it takes its box's; with the box's font as the application's for that
// moment, start-up loads one font instead of two (docs/startup.md).
void MakeEditable(QComboBox* box)
{
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(box->font());
    box->setEditable(true);
    QApplication::setFont(applicationFont);
}

} // namespace

ToolPanel::ToolPanel(const Actions& actions, QWidget* parent) : QFrame(parent)
{
    FormControls::MakePanel(this, "Panel3");
    setFixedHeight(33);

    addButton("SpeedButton1", 0, actions.newFile);
    addButton("SpeedButton2", 32, actions.openFile);
    addButton("SpeedButton3", 104, actions.saveFile);
    addButton("SpeedButton4", 136, actions.showAllLines);
    addButton("SpeedButton8", 200, actions.editor);
    addButton("SpeedButton5", 232, actions.debugger);
    createViewList();
    createDemoButton();
    addButton("SpeedButton6", 600, actions.about);
}

const QStringList& ToolPanel::viewCaptions()
{
    static const QStringList captions = [] {
        QStringList list;
        for (int kind = 0; kind < kViewKindCount; ++kind)
            list << QString::fromUtf8(ViewCaption(static_cast<ViewKind>(kind)));
        return list;
    }();
    return captions;
}

QList<QWidget*> ToolPanel::focusOrder() const
{
    return {viewList_};
}

int ToolPanel::currentView() const
{
    return viewList_->currentIndex();
}

void ToolPanel::setCurrentView(int index)
{
    viewList_->setCurrentIndex(index);
}

QToolButton* ToolPanel::addButton(const char* name, int left, QAction* action)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    // Picture buttons never take the focus from the editor or the boxes.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(26, 26));
    button->setGeometry(left, 0, 30, 30);
    if (action)
        button->setDefaultAction(action);
    return button;
}

void ToolPanel::createViewList()
{
    viewList_ = new QComboBox(this);
    viewList_->setObjectName(QStringLiteral("ComboBox1"));
    viewList_->setGeometry(296, 8, 225, 21);
    viewList_->setToolTip(QStringLiteral("Вид изображения"));
    MakeEditable(viewList_);
    viewList_->setInsertPolicy(QComboBox::NoInsert);
    viewList_->setCompleter(nullptr);
    viewList_->addItems(viewCaptions());
    viewList_->setCurrentIndex(0);
    connect(viewList_, &QComboBox::currentIndexChanged, this, &ToolPanel::currentViewChanged);
    connect(viewList_, &QComboBox::activated, this, [this] { emit viewChosen(currentView()); });
    connect(viewList_->lineEdit(), &QLineEdit::textEdited, this, &ToolPanel::takeTypedView);
}

void ToolPanel::createDemoButton()
{
    QToolButton* demo = addButton("SpeedButton7", 560, nullptr);
    demo->setGeometry(560, 0, 37, 30);
    demo->setText(QStringLiteral("Demo"));
    demo->setToolTip(QStringLiteral("Начни с меня!"));
    demo->setCursor(Qt::PointingHandCursor);
    connect(demo, &QToolButton::clicked, this, &ToolPanel::demoRequested);
}

// Typed text selects the item it names exactly, or none at all; the text
// itself stays as typed.
void ToolPanel::takeTypedView(const QString& text)
{
    const int index = viewList_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index != viewList_->currentIndex()) {
        QLineEdit* edit = viewList_->lineEdit();
        const int cursor = edit->cursorPosition();
        viewList_->setCurrentIndex(index);
        if (edit->text() != text) {
            edit->setText(text);
            edit->setCursorPosition(cursor);
        }
    }
    emit viewChosen(currentView());
}
