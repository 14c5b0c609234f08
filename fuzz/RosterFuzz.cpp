// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the roster reader, as a CSV file a teacher's
// spreadsheet saved, and checks what every roster must satisfy.

#include "Roster.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "roster invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<Roster> roster = Roster::Parse(bytes, error);
    Require(roster.has_value() == error.isEmpty(), "an error exactly when there is no roster");
    if (!roster)
        return 0;
    int row = 1;
    for (const Roster::Row& student : roster->students) {
        Require(student.row > row, "rows in order, after the header");
        row = student.row;
        Require(student.folder == Roster::FolderName(student.folder), "folders named as the run names them");
        Require(student.folder.isEmpty() != student.problem.isEmpty(), "a problem exactly when there is no folder");
        Require(!student.name.isEmpty() || student.folder.isEmpty(), "a name for every student with a folder");
        Require(roster->hasVariants || student.variant.isEmpty(), "variants only from a variant column");
    }
    // Records take the text apart and give every character back but the
    // quotes, the separators and the line breaks.
    const QString text = QString::fromUtf8(bytes);
    for (const QChar delimiter : {QChar(u','), QChar(u';')}) {
        qsizetype characters = 0;
        for (const QStringList& record : Roster::Records(text, delimiter))
            for (const QString& field : record)
                characters += field.size();
        Require(characters <= text.size(), "no field longer than the text");
    }
    return 0;
}
