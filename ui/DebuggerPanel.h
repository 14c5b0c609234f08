// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WireframeModel.h"

#include <QFrame>

#include <array>

class LineSelector;
class QLineEdit;

// The line debugger (Panel1): the selector of the line (CSpinEdit1), its six
// coordinates in Edit1..Edit6 for changing, and the buttons that draw it.
// It holds no model: it reports what the user chose and typed, and shows
// the line it is given.
class DebuggerPanel : public QFrame {
    Q_OBJECT

public:
    explicit DebuggerPanel(QWidget* parent);

    // Sets the selector; its change is reported like the user's.
    void selectLine(int line);
    // Shows the coordinates of the model's line in the boxes, touching only
    // boxes whose text differs (RefreshLineBoxes).
    void refreshLineBoxes(const WireframeModel& model, int lineIndex);

    // The controls that take the keyboard focus, in the order Tab visits them.
    QList<QWidget*> focusOrder() const;

signals:
    // The selector shows this line, already pulled into 0..49.
    void lineChosen(int line);
    // The text of the box that shows this coordinate changed.
    void coordinateEdited(Coordinate coordinate, const QString& text);
    void showLineRequested(); // BitBtn1
    void showAllRequested();  // BitBtn2
    void eraseAllRequested(); // BitBtn5

private:
    void createSelector();
    void createBoxes();
    void createButtons();
    void takeSelectorText();

    LineSelector* selector_ = nullptr;  // CSpinEdit1
    std::array<QLineEdit*, 6> boxes_{}; // Edit1..Edit6
    QList<QWidget*> buttons_;
};
