// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormControls.h"

#include <QFrame>
#include <QLabel>

namespace FormControls {

namespace {

// Builds and styles widgets at positions the caller fixes, outside any layout. Both label builders
// go through PlaceLabel and then either fit the label to its text or hide it; the parent owns the
// label.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    return label;
}

} // namespace

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    QLabel* label = PlaceLabel(parent, name, text, left, top);
    label->adjustSize();
    return label;
}

QLabel* AddHiddenLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    QLabel* label = PlaceLabel(parent, name, text, left, top);
    // Hidden explicitly, so that showing the parent later does not show the label too.
    label->hide();
    return label;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    // Works on a copy of the widget's palette, which keeps its other colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void SetBold(QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void MakePanel(QFrame* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A child widget otherwise leaves its background unpainted, and what lies beneath would show
    // through.
    widget->setAutoFillBackground(true);
}

} // namespace FormControls
