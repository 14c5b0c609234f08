// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSpinBox>

// The line selector of the debugger. It takes any integer the user types, so
// that the window can pull "77" back to the last line itself; the buttons and
// the Up and Down keys stop at the first and the last line. anyTextChange is
// emitted once for every change of the text, by the user or by the program.
class LineSelector : public QSpinBox {
    Q_OBJECT

public:
    LineSelector(int lastLine, QWidget* parent = nullptr);

    // The number in the text; a text that is no integer is replaced by "0".
    int readOrResetValue();
    void stepBy(int steps) override;

signals:
    void anyTextChange(const QString& text);

protected:
    StepEnabled stepEnabled() const override;

private:
    void noteText();

    int lastLine_;
    QString lastText_;
};
