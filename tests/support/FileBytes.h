// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The same for a file named by its bytes, which need not be valid UTF-8 (Qt
// takes names as text). QTemporaryDir cannot remove such a file either: the
// test removes it.
void WriteBytesToLocalName(const QByteArray& localPath, const QByteArray& bytes);
