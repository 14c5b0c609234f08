#include "ReportError.h"

#include "UserDialogs.h"

void ReportError(UserDialogs& dialogs, QWidget* parent, const QString& text)
{
    QString shown = text;
    if (!shown.isEmpty() && shown.back().unicode() > u'.')
        shown += u'.';
    dialogs.ShowMessage(parent, kApplicationTitle, shown, MessageIcon::Error);
}
