#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes exactly as they are on disk, for tests that set up and check
// files byte for byte.

// "<cannot read>" when the file cannot be opened.
QByteArray ReadBytes(const QString& path);

// Creates or replaces the file; a failure fails the test.
void WriteBytes(const QString& path, const QByteArray& bytes);
