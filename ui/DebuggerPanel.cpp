// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DebuggerPanel.h"

#include "FormControls.h"
#include "LineSelector.h"

#include <QLabel>

#include <QLineEdit>
#include <QPushButton>

using namespace FormControls;

namespace {

// Which coordinate each of Edit1..Edit6 shows: start point on the left,
// end point on the right.
constexpr std::array<Coordinate, 6> kBoxCoordinates = {Coordinate::Xn, Coordinate::Xk, Coordinate::Yn,
                                                       Coordinate::Yk, Coordinate::Zn, Coordinate::Zk};

} // namespace

// Builds the panel where a model line is chosen and its six coordinates are edited, and passes on
// what happens there as signals. selectLine and refreshLineBoxes set values from outside through
// the same widgets the user types in, so a changed text is announced by lineChosen or
// coordinateEdited whether it was typed or set. The panel holds no model: refreshLineBoxes reads
// the one it is given, and storing an edit is left to the receiver of the signal.
DebuggerPanel::DebuggerPanel(QWidget* parent) : QFrame(parent)
{
    MakePanel(this, "Panel1");
    setGeometry(1, 216, 184, 193);
    createSelector();
    createBoxes();
    createButtons();
}

QList<QWidget*> DebuggerPanel::focusOrder() const
{
    // The boxes follow in the order of Edit1 to Edit6, so the focus goes from the start to the end
    // value of one axis before the next axis.
    QList<QWidget*> order{selector_};
    for (QLineEdit* box : boxes_)
        order << box;
    return order << buttons_;
}

void DebuggerPanel::selectLine(int line)
{
    selector_->setValue(line);
}

void DebuggerPanel::refreshLineBoxes(const WireframeModel& model, int lineIndex)
{
    for (int box = 0; box < 6; ++box) {
        const QString text = QString::number(model.At(kBoxCoordinates[box], lineIndex));
        // setText emits textChanged, which goes out as coordinateEdited. Leaving equal texts alone
        // avoids that echo and keeps the cursor where the user is typing; a box with "05" for a
        // value of 5 is still rewritten.
        if (boxes_[box]->text() != text)
            boxes_[box]->setText(text);
    }
}

void DebuggerPanel::createSelector()
{
    SetTextColor(AddLabel(this, "Label8", QStringLiteral("Номер линии (N):"), 32, 8), kTeal);
    selector_ = new LineSelector(WireframeModel::kCapacity - 1, this);
    selector_->setObjectName(QStringLiteral("CSpinEdit1"));
    selector_->setAccessibleName(QStringLiteral("Номер линии"));
    selector_->setGeometry(136, 8, 41, 22);
    SetBold(selector_);
    SetTextColor(selector_, kTeal);
    connect(selector_, &LineSelector::anyTextChange, this, &DebuggerPanel::takeSelectorText);
}

void DebuggerPanel::createBoxes()
{
    AddLabel(this, "Label1", QStringLiteral("Начальные и конечные"), 8, 16);
    AddLabel(this, "Label9", QStringLiteral("координаты (от 0 до 100 у.е.)"), 8, 32);

    struct BoxPlace {
        const char* label;
        const char* caption;
        int labelLeft;
        int labelTop;
        const char* edit;
        int editLeft;
        int editTop;
    };
    // In the order of kBoxCoordinates: one index picks the place and caption here and the
    // coordinate there, so the two tables must change together.
    const BoxPlace places[6] = {
        {"Label2", "Xn", 16, 56, "Edit1", 32, 48},  {"Label3", "Xk", 96, 56, "Edit2", 112, 48},
        {"Label4", "Yn", 16, 80, "Edit3", 32, 72},  {"Label5", "Yk", 96, 80, "Edit4", 112, 72},
        {"Label6", "Zn", 16, 104, "Edit5", 32, 96}, {"Label7", "Zk", 96, 104, "Edit6", 112, 96},
    };
    for (int box = 0; box < 6; ++box) {
        const BoxPlace& p = places[box];
        AddLabel(this, p.label, QLatin1String(p.caption), p.labelLeft, p.labelTop);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(p.edit));
        edit->setAccessibleName(QLatin1String(p.caption));
        edit->setGeometry(p.editLeft, p.editTop, 41, 21);
        // Captured by value, as the signal fires long after this loop has ended.
        const Coordinate coordinate = kBoxCoordinates[box];
        connect(edit, &QLineEdit::textChanged, this,
                [this, coordinate](const QString& text) { emit coordinateEdited(coordinate, text); });
        boxes_[box] = edit;
    }
}

void DebuggerPanel::createButtons()
{
    // Connects the click straight to one of the panel's own signals, so no slot is needed in
    // between. The order of the calls below is also the order in buttons_.
    auto addButton = [this](const char* name, const QString& text, int top, void (DebuggerPanel::*signal)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(32, top, 121, 25);
        connect(button, &QPushButton::clicked, this, signal);
        buttons_ << button;
        return button;
    };
    QPushButton* showLine =
        addButton("BitBtn1", QStringLiteral("Показать линию"), 120, &DebuggerPanel::showLineRequested);
    SetBold(showLine);
    SetTextColor(showLine, kGreen);
    QPushButton* showAll = addButton("BitBtn2", QStringLiteral("Показать все"), 144, &DebuggerPanel::showAllRequested);
    SetBold(showAll);
    SetTextColor(showAll, kRed);
    addButton("BitBtn5", QStringLiteral("Стереть все"), 168, &DebuggerPanel::eraseAllRequested);
}

// Pulling the selector back into range changes its text, which runs this
// again with the pulled-back value before this run goes on.
void DebuggerPanel::takeSelectorText()
{
    if (selector_->readOrResetValue() >= WireframeModel::kCapacity)
        selector_->setValue(WireframeModel::kCapacity - 1);
    if (selector_->readOrResetValue() < 0)
        selector_->setValue(0);
    // The value is read again because a correction above may have changed it. After such a
    // correction the nested run has already emitted the line, so lineChosen can arrive twice with
    // the same number.
    emit lineChosen(selector_->readOrResetValue());
}
