// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// A small window with a read-only text and one button that hides it. As a
// window of the main window it stays above that one, but never above the
// program's message boxes and file dialogs. Once built it lives to the end:
// closing only hides it, so the main window can show it again.
class InformationWindow : public QDialog {
    Q_OBJECT

public:
    // Shows the window without blocking the main window; a window that is
    // already shown comes to the front.
    void showInFront();

protected:
    InformationWindow(const QString& name, const QString& caption, QSize clientSize, const QRect& memoGeometry,
                      const QStringList& lines, QWidget* parent);

    void setTextFont(const QFont& font);

    // A button that hides the window.
    QPushButton* addButton(const QString& name, const QString& caption, const QRect& geometry);

private:
    QPlainTextEdit* memo;
};
