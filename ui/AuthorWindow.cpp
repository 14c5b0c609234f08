// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AuthorWindow.h"

#include "Icons.h"

#include <QPushButton>

namespace {

// Short lines, so that the whole text fits the box without scrolling.
const QStringList aboutText = {
    QStringLiteral("wireframe-lab, версия 2.10"),
    QStringLiteral("Учебная программа по курсу"),
    QStringLiteral("начертательной геометрии,"),
    QStringLiteral("лабораторная работа № 1"),
    QStringLiteral("«Каркасная трехмерная модель»."),
    QStringLiteral(""),
    QStringLiteral("Тело задается набором до"),
    QStringLiteral("пятидесяти отрезков; программа"),
    QStringLiteral("рисует каркас в ортогональной,"),
    QStringLiteral("изометрической и диметрической"),
    QStringLiteral("проекциях."),
    QStringLiteral(""),
    QStringLiteral("Программу сопровождают"),
    QStringLiteral("разработчики wireframe-lab."),
};

} // namespace

AuthorWindow::AuthorWindow(QWidget* parent)
    : InformationWindow(QStringLiteral("Form3"), QStringLiteral("Об авторе"), QSize(292, 273), QRect(16, 16, 257, 209),
                        aboutText, parent)
{
    QPushButton* bitBtn1 =
        addButton(QStringLiteral("BitBtn1"), QStringLiteral("Разработчики\nwireframe-lab"), QRect(80, 232, 145, 33));
    // The picture of the toolbar's "Показать все линии" button.
    bitBtn1->setIcon(ProgramIcon(QStringLiteral("showall")));
    bitBtn1->setIconSize(QSize(26, 26));
}
