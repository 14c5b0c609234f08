#include "ErrorMessage.h"

QString ErrorMessageForDisplay(const QString& text)
{
    QString shown = text;
    if (!shown.isEmpty() && shown.back().unicode() > u'.')
        shown += u'.';
    return shown;
}
