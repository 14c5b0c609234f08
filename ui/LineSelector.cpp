// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineSelector.h"

#include "IntegerConversion.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

LineSelector::LineSelector(int lastLine, QWidget* parent) : QSpinBox(parent), lastLine_(lastLine)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setValue(0);
    lastText_ = text();
    // The spin box reports a new value; the line edit reports texts that are
    // no value yet, such as an empty box.
    connect(this, &QSpinBox::textChanged, this, &LineSelector::noteText);
    connect(lineEdit(), &QLineEdit::textChanged, this, &LineSelector::noteText);
}

int LineSelector::readOrResetValue()
{
    if (const auto number = TryStrToInt(lineEdit()->text()))
        return *number;
    lineEdit()->setText(QStringLiteral("0"));
    return 0;
}

void LineSelector::stepBy(int steps)
{
    const qint64 stepped = qint64(readOrResetValue()) + steps;
    setValue(int(std::clamp<qint64>(stepped, 0, lastLine_)));
}

QAbstractSpinBox::StepEnabled LineSelector::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (value() < lastLine_)
        enabled |= StepUpEnabled;
    if (value() > 0)
        enabled |= StepDownEnabled;
    return enabled;
}

void LineSelector::noteText()
{
    const QString now = lineEdit()->text();
    if (now == lastText_)
        return;
    lastText_ = now;
    emit anyTextChange(now);
}
