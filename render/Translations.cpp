// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

void Install(QCoreApplication& application)
{
    const QLocale locale = QLocale::system();
    // The application is the parent and deletes the translator, loaded or not; installTranslator
    // takes no ownership.
    auto* own = new QTranslator(&application);
    // load tries the locale's full name before shorter ones, such as de_DE before de; when none is
    // found, nothing is installed.
    if (own->load(locale, QStringLiteral("wireframe-render"), QStringLiteral("_"), QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

} // namespace Translations
