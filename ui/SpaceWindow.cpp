// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpaceWindow.h"

#include "LinearMap.h"
#include "ProgramFont.h"
#include "SpaceView.h"
#include "WindowInFront.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

SpaceWindow::SpaceWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      view_(new SpaceView(this))
{
    setObjectName(QStringLiteral("SpaceWindow"));
    setWindowTitle(QStringLiteral("Модель в пространстве"));
    setModal(false);
    // The main window is the one whose closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(ProgramFont());

    view_->setObjectName(QStringLiteral("SpacePicture"));
    view_->setAccessibleName(QStringLiteral("Модель в пространстве"));
    view_->setToolTip(QStringLiteral("Левая кнопка мыши или стрелки: повернуть и наклонить.\n"
                                     "Колесо мыши, + и −: крупнее и мельче.\n"
                                     "Двойной щелчок: как было."));

    auto* row = new QHBoxLayout;
    addDirection(row, "Isometric", QStringLiteral("Изометрия"), AxonometricMap(kIsometricParams));
    addDirection(row, "Dimetric", QStringLiteral("Диметрия"), AxonometricMap(kDimetricParams));
    addDirection(row, "Front", QStringLiteral("Спереди"), kFrontMap);
    addDirection(row, "Top", QStringLiteral("Сверху"), kPlanMap);
    addDirection(row, "Left", QStringLiteral("Слева"), kSideMap);
    row->addStretch();
    auto* stereo = new QCheckBox(QStringLiteral("Стерео"), this);
    stereo->setObjectName(QStringLiteral("Stereo"));
    stereo->setToolTip(QStringLiteral("Для красно-голубых очков"));
    // A click leaves the keyboard with the picture.
    stereo->setFocusPolicy(Qt::TabFocus);
    connect(stereo, &QCheckBox::toggled, view_, &SpaceView::setStereo);
    row->addWidget(stereo);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(view_, 1);
    layout->addLayout(row);
    resize(480, 400);
}

void SpaceWindow::addDirection(QBoxLayout* row, const char* name, const QString& caption, const LinearMap& map)
{
    // Tool buttons: as narrow as their captions, and a click leaves the
    // arrow keys with the picture.
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QToolButton::clicked, view_, [this, map] { view_->startFrom(map); });
    row->addWidget(button);
}

void SpaceWindow::ShowInFront()
{
    ShowWindowInFront(*this, WindowPlace::BesideOwner);
    view_->setFocus();
}

void SpaceWindow::showModel(const WireframeModel& model)
{
    view_->showModel(model);
}
