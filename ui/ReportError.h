#pragma once

#include <QString>

class QWidget;
class UserDialogs;

// Caption of error boxes and the program's short title.
inline const QString kApplicationTitle = QStringLiteral("Лаб.раб.№1");

// Shows the text of an error that ended a command. A text that ends in a
// character above "." (a letter, a digit) gets a full stop; one ending in "."
// or ")" is shown as it is.
void ReportError(UserDialogs& dialogs, QWidget* parent, const QString& text);
