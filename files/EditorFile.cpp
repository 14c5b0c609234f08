// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorFile.h"

#include "CommandError.h"
#include "EditorBytes.h"
#include "ErrorTexts.h"
#include "FileDamagedError.h"
#include "FileInPlace.h"
#include "FileReadError.h"
#include "FileWriteError.h"
#include "LocalFileName.h"
#include "OutputFile.h"
#include "RegularFile.h"
#include "Utf16.h"

#include <string_view>

namespace {

// One byte more than fits tells a full editor from an overfull one, also for
// files whose size is not known in advance.
constexpr std::size_t kReadLimit = std::size_t{kEditorCapacity} + 1;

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
    if (!EditorCapacity::Holds(bytes.size()))
        throw CommandError(ErrorTexts::kTextExceedsEditorCapacity);
    const DecodedText decoded = EditorBytes::Decode(std::string_view(bytes.data(), std::size_t(bytes.size())));
    return {Utf16::ToQString(decoded.text), decoded.encoding};
}

EditorText EditorFile::Load(const QString& fileName)
{
    return Decode(Read(fileName));
}

EncodedText EditorFile::Encode(const QString& text, TextEncoding encoding)
{
    EncodedBytes encoded = EditorBytes::Encode(Utf16::Of(text), encoding);
    return {QByteArray::fromStdString(encoded.bytes), encoded.encoding};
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
