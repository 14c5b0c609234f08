// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InformationWindow.h"

#include "ProgramFont.h"
#include "WindowInFront.h"

#include <QPlainTextEdit>
#include <QPushButton>

// Builds a non-modal dialog of fixed size around one read-only text, for derived classes to
// complete with setTextFont and addButton. Buttons and the close box only hide it, so the same
// object can be shown again through showInFront.
InformationWindow::InformationWindow(const QString& name, const QString& caption, QSize clientSize,
                                     const QRect& memoGeometry, const QStringList& lines, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      memo(new QPlainTextEdit(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(false);
    // The main window is the one whose closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, false);

    setFont(ProgramFont());
    // The children sit at absolute positions without a layout, so they would not follow a change
    // of size.
    setFixedSize(clientSize);

    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(memoGeometry);
    memo->setReadOnly(true);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void InformationWindow::setTextFont(const QFont& font)
{
    // Set on the text alone; the buttons keep the window's font.
    memo->setFont(font);
}

QPushButton* InformationWindow::addButton(const QString& name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Enter in the read-only text should not press the button behind it.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &QWidget::hide);
    // The window owns the button; the pointer lets the caller adjust it further.
    return button;
}

void InformationWindow::showInFront()
{
    ShowWindowInFront(*this);
}
