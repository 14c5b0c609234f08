#include "ProgramFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont ProgramFont()
{
    // The window font is MS Sans Serif; where it is missing, a font of the
    // same widths. Naming the installed family spares Qt the search that a
    // substitution for a missing family costs at start-up.
    static const QString family = [] {
        const QStringList families = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
        for (const QString& name : families)
            if (QFontDatabase::hasFamily(name))
                return name;
        return families.first();
    }();
    QFont font(family);
    font.setPixelSize(11);
    return font;
}
