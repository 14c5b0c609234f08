// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The text of an error that ended a command, as the user is shown it: a text
// that ends in a character above "." (a letter, a digit) gets a full stop;
// one ending in "." or ")" stays as it is.
QString ErrorMessageForDisplay(const QString& text);
