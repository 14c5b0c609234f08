// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorFile.h"

#include "CommandError.h"
#include "Cp1251.h"
#include "ErrorTexts.h"
#include "FileDamagedError.h"
#include "FileInPlace.h"
#include "FileReadError.h"
#include "FileWriteError.h"
#include "LocalFileName.h"
#include "OutputFile.h"
#include "RegularFile.h"

#include <QStringDecoder>
#include <QtEndian>

#include <optional>

namespace {

// Stateless, so that a sequence cut off at the end of the file counts as
// invalid; the byte order mark is kept as a character, so that the text
// tells whether the file had one.
constexpr auto kUtf8Flags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
constexpr char16_t kByteOrderMark = 0xFEFF;

QString WithLineFeeds(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

// One byte more than fits tells a full editor from an overfull one, also for
// files whose size is not known in advance.
constexpr std::size_t kReadLimit = std::size_t{kEditorCapacity} + 1;

// The encoding of a file that starts with the UTF-16 byte order mark and
// holds whole units; an odd byte count is no UTF-16.
std::optional<TextEncoding> Utf16Of(QByteArrayView bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    return std::nullopt;
}

// Unit by unit, without Qt's decoder, which would replace a lone half of a
// surrogate pair and so change the file on its next save.
QString FromUtf16(QByteArrayView bytes, TextEncoding encoding)
{
    const bool little = encoding == TextEncoding::Utf16LittleEndian;
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const void* unit = bytes.data() + i;
        *out++ = QChar(little ? qFromLittleEndian<char16_t>(unit) : qFromBigEndian<char16_t>(unit));
    }
    return text;
}

QByteArray ToUtf16(const QString& text, TextEncoding encoding)
{
    const bool little = encoding == TextEncoding::Utf16LittleEndian;
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        if (little)
            qToLittleEndian(c.unicode(), out);
        else
            qToBigEndian(c.unicode(), out);
        out += 2;
    }
    return bytes;
}

QByteArray BytesOf(const RegularFile::Content& content, const QString& fileName)
{
    if (content.outcome != RegularFile::Outcome::Read)
        throw FileReadError(ErrorTexts::CannotOpenFile(fileName), content);
    return QByteArray::fromStdString(content.bytes);
}

} // namespace

QByteArray EditorFile::Read(const QString& fileName)
{
    return BytesOf(RegularFile::Read(LocalFileName::Encode(fileName).toStdString(), kReadLimit), fileName);
}

QByteArray EditorFile::ReadDescriptor(int descriptor, const QString& shownName)
{
    return BytesOf(RegularFile::ReadDescriptor(descriptor, kReadLimit), shownName);
}

EditorText EditorFile::Decode(QByteArrayView bytes)
{
    if (bytes.size() > kEditorCapacity)
        throw CommandError(ErrorTexts::kTextExceedsEditorCapacity);
    if (const std::optional<TextEncoding> utf16 = Utf16Of(bytes))
        return {WithLineFeeds(FromUtf16(bytes, *utf16).sliced(1)), *utf16};
    QStringDecoder utf8(QStringConverter::Utf8, kUtf8Flags);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        if (!text.startsWith(QChar(kByteOrderMark)))
            return {WithLineFeeds(std::move(text)), TextEncoding::Utf8};
        return {WithLineFeeds(text.sliced(1)), TextEncoding::Utf8WithBom};
    }
    return {WithLineFeeds(Cp1251::Decode(bytes)), TextEncoding::Windows1251};
}

EditorText EditorFile::Load(const QString& fileName)
{
    return Decode(Read(fileName));
}

EncodedText EditorFile::Encode(const QString& text, TextEncoding encoding)
{
    const QString onDisk = WithLineFeeds(text).replace(u'\n', QLatin1String("\r\n"));
    if (encoding == TextEncoding::Windows1251) {
        // "яю" or "юя" first, in whole units, would read back as UTF-16.
        if (auto encoded = Cp1251::Encode(onDisk); encoded && !Utf16Of(*encoded))
            return {std::move(*encoded), encoding};
        encoding = TextEncoding::Utf8;
    }
    if (encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian)
        return {ToUtf16(QChar(kByteOrderMark) + onDisk, encoding), encoding};
    if (encoding == TextEncoding::Utf8WithBom)
        return {QString(QChar(kByteOrderMark) + onDisk).toUtf8(), encoding};
    return {onDisk.toUtf8(), TextEncoding::Utf8};
}

TextEncoding EditorFile::Save(const QString& fileName, const QString& text, TextEncoding encoding)
{
    const EncodedText encoded = Encode(text, encoding);
    OutputFile file(fileName);
    if (file.openForWriting()) {
        if (file.write(encoded.bytes) != encoded.bytes.size() || !file.commit())
            throw FileWriteError(ErrorTexts::CannotCreateFile(fileName), file.errorNumber());
        return encoded.encoding;
    }
    const int refused = file.errorNumber();
    // The folder refused the temporary file. A model in a folder the user
    // may not write to is still the user's to save, when the model itself
    // may be written.
    const FileInPlace::Result written = FileInPlace::Write(fileName, encoded.bytes);
    switch (written.outcome) {
    case FileInPlace::Outcome::Written:
        return encoded.encoding;
    case FileInPlace::Outcome::NotOpened:
        break;
    case FileInPlace::Outcome::Refused:
        throw CommandError(ErrorTexts::SaveRefused(fileName, written.error));
    case FileInPlace::Outcome::Damaged:
        throw FileDamagedError(ErrorTexts::SaveDamagedFile(fileName, written.error));
    }
    throw FileWriteError(ErrorTexts::CannotCreateFile(fileName), refused);
}
