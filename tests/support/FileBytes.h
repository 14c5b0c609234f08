#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes exactly as they are on disk, for tests that set up and check
// files byte for byte.

// "<cannot read>" when the file cannot be opened.
QByteArray ReadBytes(const QString& path);

// Creates or replaces the file; a failure fails the test.
void WriteBytes(const QString& path, const QByteArray& bytes);

// A model file of `count` groups "i 1 2 3 4 5 6", one a line, CR LF after each.
QByteArray NumberedGroups(int count);
