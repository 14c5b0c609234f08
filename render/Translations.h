// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// wireframe-render speaks the language of the locale: its own texts from
// the translations built into it (render/translations/*.ts), and Qt's (the
// command line parser's messages) from Qt's, where they are installed. Under
// the C locale, or one without a translation, the texts stay in English.
namespace Translations {

// For QLocale::system(), which reads LC_ALL, LC_MESSAGES and LANG (and
// LANGUAGE before them).
void Install(QCoreApplication& application);

} // namespace Translations
