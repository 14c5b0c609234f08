// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "VisibleText.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringView>

// VisibleText for Qt's strings, with the names in the language of the
// translation installed.
class InvisibleCharacters {
    Q_DECLARE_TR_FUNCTIONS(InvisibleCharacters)

public:
    using Kind = VisibleText::Kind;

    struct Excerpt {
        QString text;
        // Each kind once, in the order it first appears in the text.
        QList<Kind> kinds;
    };

    // VisibleText::Quote.
    static Excerpt Quote(QStringView text, qsizetype maxCharacters);

    // VisibleText::Shown.
    static QString Shown(QStringView text);

    // VisibleText::InWords.
    static QList<Kind> InWords(QStringView text);

    // "неразрывный пробел, табуляция", for the window.
    static QString RussianNames(const QList<Kind>& kinds);
    // "no-break space, tab" in the language of the translation installed,
    // for wireframe-render.
    static QString TranslatedNames(const QList<Kind>& kinds);
};
