#pragma once

#include <QString>

#include <string>

// The texts of the errors that commands throw as CommandError, in the words
// of the old program; file names and typed texts appear exactly as given.
namespace ErrorTexts {

inline std::string CannotOpenFile(const QString& fileName)
{
    return "Cannot open file " + fileName.toStdString();
}

inline std::string CannotCreateFile(const QString& fileName)
{
    return "Cannot create file " + fileName.toStdString();
}

// A file larger than the editor takes in.
inline constexpr const char* kTextExceedsEditorCapacity = "Text exceeds memo capacity";

inline std::string NotAValidInteger(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString();
}

} // namespace ErrorTexts
