#include "EditorFile.h"

#include "CommandError.h"
#include "Cp1251.h"
#include "ErrorTexts.h"
#include "OutputFile.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Stateless, so that a sequence cut off at the end of the file counts as
// invalid; the byte order mark is kept as a character so it is written back.
constexpr auto kUtf8Flags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString WithLineFeeds(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

} // namespace

EditorText EditorFile::Load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError(ErrorTexts::CannotOpenFile(fileName));
    // One byte more than fits tells a full editor from an overfull one,
    // also for files whose size is not known in advance.
    const QByteArray bytes = file.read(kEditorCapacity + 1);
    if (file.error() != QFileDevice::NoError)
        throw CommandError(ErrorTexts::CannotOpenFile(fileName));
    if (bytes.size() > kEditorCapacity)
        throw CommandError(ErrorTexts::kTextExceedsEditorCapacity);

    QStringDecoder utf8(QStringConverter::Utf8, kUtf8Flags);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return {WithLineFeeds(std::move(text)), TextEncoding::Utf8};
    return {WithLineFeeds(Cp1251::Decode(bytes)), TextEncoding::Windows1251};
}

TextEncoding EditorFile::Save(const QString& fileName, const QString& text, TextEncoding encoding)
{
    const QString onDisk = WithLineFeeds(text).replace(u'\n', QLatin1String("\r\n"));
    QByteArray bytes;
    if (encoding == TextEncoding::Windows1251) {
        if (auto encoded = Cp1251::Encode(onDisk))
            bytes = std::move(*encoded);
        else
            encoding = TextEncoding::Utf8;
    }
    if (encoding == TextEncoding::Utf8)
        bytes = onDisk.toUtf8();

    OutputFile file(fileName);
    // A model in a folder the user may not write to is still the user's to
    // save.
    file.WriteInPlaceWhereTheFolderRefuses();
    if (!file.Open() || file.write(bytes) != bytes.size() || !file.Commit())
        throw CommandError(ErrorTexts::CannotCreateFile(fileName));
    return encoding;
}
