// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

class FileReadError;

// Why a file or a folder could not be read, in words: the program says only
// "Cannot open file"; a teacher with a class's files wants to know whether
// the file is missing, a folder, or not theirs to read.
class ReadFailure {
    Q_DECLARE_TR_FUNCTIONS(ReadFailure)

public:
    // "Cannot open file NAME (no such file)."
    static QString OfFile(const QString& shownName, const FileReadError& error);
    // "Cannot search the folder NAME (no permission)." for the errno of the
    // failed opendir.
    static QString OfFolder(const QString& shownName, int error);
    static QString NoModelFiles();
    // The editor's capacity, as the program says it.
    static QString TooLarge();

    // Why the system refused, for an errno value, in the report's language:
    // "no such file", "no space left on device".
    static QString Reason(int error);
    // The same for a file that could not be written: "no write permission".
    static QString WriteReason(int error);
    // "cannot write NAME (no space left on device)"; without the reason
    // when there is no error number.
    static QString CannotWrite(const QString& shownName, int error);
};
