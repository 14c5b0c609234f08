// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Roster.h"

#include "Cp1251.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// Reads a class list from raw bytes into rows of folder, name and variant. Parse decodes the
// bytes, as UTF-8 if they are valid and as Windows-1251 otherwise, guesses the delimiter from the
// first line and has Records cut the text into fields. It then finds the columns by their headings
// and turns each later record that is not blank into a student.
QString Decoded(const QByteArray& bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // Stateless makes a sequence cut off at the end count as an error, not wait for more bytes.
    // hasError() means something only after the conversion.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(text);
    if (!utf8.hasError())
        return decoded;
    return Cp1251::Decode(text);
}

// Lets " Папка " match the heading "папка".
QString Key(const QString& field)
{
    return field.trimmed().toLower();
}

bool IsBlank(const QStringList& record)
{
    return std::all_of(record.begin(), record.end(), [](const QString& field) { return field.trimmed().isEmpty(); });
}

} // namespace

// Counts outside quotes only: "a;b",c has one comma and no semicolon. A tie, or neither, gives a
// comma. A doubled quote flips the state twice and so changes nothing.
QChar Roster::Delimiter(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    return semicolons > commas ? u';' : u',';
}

std::vector<QStringList> Roster::Records(const QString& text, QChar delimiter)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Something since the last line break: the end of the text after one
    // ends no further record.
    bool started = false;
    const auto endRecord = [&] {
        record << field;
        records.push_back(record);
        record.clear();
        field.clear();
        started = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes, delimiters and line breaks belong to the field, and "" stands for one
        // quote.
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            // Takes CR LF as one break, or each line would be followed by an empty record.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRecord();
            continue;
        }
        started = true;
        if (c == u'"')
            quoted = true;
        else if (c == delimiter) {
            record << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // Adds a last line that has no line break; "a,b" with or without one gives one record.
    if (started)
        endRecord();
    return records;
}

// Brings spellings of a path to one form: "group\ivanov/" and "./group/ivanov" both give
// "group/ivanov".
QString Roster::FolderName(const QString& field)
{
    QStringList parts;
    for (const QString& part : QString(field).replace(u'\\', u'/').split(u'/')) {
        const QString name = part.trimmed();
        if (!name.isEmpty() && name != u'.')
            parts << name;
    }
    return parts.join(u'/');
}

std::optional<Roster> Roster::Parse(const QByteArray& bytes, QString& error)
{
    const QString text = Decoded(bytes);
    std::vector<QStringList> records = Records(text, Delimiter(text));
    const auto header = std::find_if(records.begin(), records.end(), [](const QStringList& r) { return !IsBlank(r); });
    if (header == records.end()) {
        error = tr("the roster is empty.");
        return std::nullopt;
    }
    qsizetype folderColumn = -1;
    qsizetype nameColumn = -1;
    qsizetype variantColumn = -1;
    for (qsizetype i = 0; i < header->size(); ++i) {
        const QString key = Key((*header)[i]);
        qsizetype* column = key == u"папка"     ? &folderColumn
                            : key == u"студент" ? &nameColumn
                            : key == u"вариант" ? &variantColumn
                                                : nullptr;
        // Of two columns with the same heading, the first counts.
        if (column && *column < 0)
            *column = i;
    }
    if (folderColumn < 0 || nameColumn < 0) {
        error = tr("the roster's first row names no columns \"папка\" and \"студент\".");
        return std::nullopt;
    }

    Roster roster;
    roster.hasVariants = variantColumn >= 0;
    // Counts records from 1, blank ones included; a record with line breaks inside quotes counts
    // once.
    int row = int(header - records.begin()) + 1;
    for (auto record = header + 1; record != records.end(); ++record) {
        ++row;
        if (IsBlank(*record))
            continue;
        Row student;
        student.row = row;
        // value() gives an empty string where a row is too short for the column.
        student.folder = FolderName(record->value(folderColumn));
        student.name = record->value(nameColumn).trimmed();
        student.variant = variantColumn >= 0 ? record->value(variantColumn).trimmed() : QString();
        if (student.name.isEmpty())
            student.name = student.folder;
        // The row is kept with its problem, not dropped.
        if (student.folder.isEmpty())
            student.problem = tr("no folder given");
        roster.students.push_back(student);
    }
    return roster;
}
