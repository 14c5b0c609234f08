// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont ProgramFont()
{
    // The window font is MS Sans Serif; where it is missing, a font of the
    // same widths. Naming an installed family spares Qt's search for a missing
    // family's aliases (docs/startup.md).
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        const QStringList families = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
        for (const QString& name : families)
            if (installed.contains(name, Qt::CaseInsensitive))
                return name;
        return families.first();
    }();
    QFont font(family);
    font.setPixelSize(11);
    return font;
}
