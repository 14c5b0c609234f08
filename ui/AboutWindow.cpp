// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindow.h"

#include "ProgramFont.h"

#include <QPushButton>

namespace {

// One entry per line of the text box; the lines are broken to fit its width
// and some keep the spaces at their ends.
const QStringList helpText = {
    QStringLiteral("Данная программа является демоверсией и "),
    QStringLiteral("проста в обращении. "),
    QStringLiteral("Порядок работы:"),
    QStringLiteral("1. Просмотреть пример demo1.txt или в меню "),
    QStringLiteral("редактировать -> отладчик выбранной линии -> "),
    QStringLiteral("показать все (demo1.txt)"),
    QStringLiteral("2. Создать новый файл или открыть файл со своей "),
    QStringLiteral("моделью."),
    QStringLiteral("3. Показать преподавателю."),
    QStringLiteral("4. При необходимости найти ошибку. В меню "),
    QStringLiteral("редактировать -> отладчик выбранной линии -> "),
    QStringLiteral("показать линию. "),
    QStringLiteral("5. Исправить ошибку в файле своей модели. В "),
    QStringLiteral("меню редактировать -> все линии -> поле Memo  "),
    QStringLiteral("исправить координаты и сохранить файл модели "),
    QStringLiteral("без ошибок."),
    QStringLiteral("Внимание! Демо версия (в целях простоты "),
    QStringLiteral("разработки) не содержит анализа и проверки "),
    QStringLiteral("данных из файла. Поэтому:"),
    QStringLiteral("1. Вводите данные в формате Integer по шаблону 7 "),
    QStringLiteral("чисел на строку (номер линии от 0 до 50, начальные "),
    QStringLiteral("и конечные координаты линии).  "),
    QStringLiteral("2. После исправления в поле линий Memo следует "),
    QStringLiteral("сначало сохранить изменения, а уже потом "),
    QStringLiteral("показать линии."),
};

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : InformationWindow(QStringLiteral("Form2"), QStringLiteral("О программе версия 2.10 04.01.2001"), QSize(304, 379),
                        QRect(16, 8, 273, 337), helpText, parent)
{
    addButton(QStringLiteral("Button1"), QStringLiteral("Ok"), QRect(104, 352, 75, 25));
    // The lines were broken for the narrow MS Sans Serif; its stand-in is
    // wider, and one pixel smaller it fits every line and all 25 of them.
    QFont narrower = ProgramFont();
    narrower.setPixelSize(10);
    setTextFont(narrower);
}
