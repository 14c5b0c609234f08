// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QFrame;
class QLabel;
class QString;
class QWidget;

// Small builders for the controls that the window and its panels place by
// hand at fixed positions, each under its given object name.
namespace FormControls {

inline const QColor kTeal(0, 128, 128);
inline const QColor kGreen(0, 128, 0);
inline const QColor kRed(255, 0, 0);

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top);
// A label that is never shown but holds its text for the commands: left at
// its default size, since fitting it would lay out its text (docs/startup.md).
QLabel* AddHiddenLabel(QWidget* parent, const char* name, const QString& text, int left, int top);
void SetTextColor(QWidget* widget, const QColor& color);
void SetBold(QWidget* widget);
// A raised panel with the window's background, for `widget` to fill.
void MakePanel(QFrame* widget, const char* name);

} // namespace FormControls
