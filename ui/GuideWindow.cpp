// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuideWindow.h"

#include "ProgramFont.h"
#include "WindowBesideOwner.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

// Loads an HTML guide from the program's resources into a text browser that fills a separate
// window. Showing and placing are left to the WindowBesideOwner made here, which gets the drawing
// widget and a 320 by 240 size.
GuideWindow::GuideWindow(QWidget* owner, const QWidget* drawing)
    : QWidget(owner, Qt::Window),
      text_(new QTextBrowser(this)),
      place_(new WindowBesideOwner(*this, drawing, {320, 240}))
{
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(QStringLiteral("Руководство"));
    // The main window is the one whose closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(ProgramFont());

    text_->setObjectName(QStringLiteral("GuideText"));
    text_->setOpenLinks(true);
    // Links are followed inside this browser and not handed to the desktop's.
    text_->setOpenExternalLinks(false);
    QFile guide(QStringLiteral(":/guide/guide.html"));
    // If the resource cannot be opened, the window still appears, with an empty text.
    if (guide.open(QIODevice::ReadOnly))
        text_->setHtml(QString::fromUtf8(guide.readAll()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(520, 560);
}

void GuideWindow::showInFront()
{
    place_->showInFront();
}

QString GuideWindow::guideText() const
{
    return text_->toPlainText();
}
