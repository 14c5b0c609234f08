// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocalFileName.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <string>

// The texts of the errors that commands throw as CommandError, in the words
// of the old program; file names and typed texts appear exactly as given
// (a name that is not valid UTF-8 as LocalFileName::ForDisplay shows it).
namespace ErrorTexts {

inline std::string CannotOpenFile(const QString& fileName)
{
    return "Cannot open file " + LocalFileName::ForDisplay(fileName).toStdString();
}

inline std::string CannotCreateFile(const QString& fileName)
{
    return "Cannot create file " + LocalFileName::ForDisplay(fileName).toStdString();
}

// A file larger than the editor takes in. The window shows it as it is;
// wireframe-render translates it (the context "ErrorTexts").
inline constexpr const char* kTextExceedsEditorCapacity = QT_TRANSLATE_NOOP("ErrorTexts", "Text exceeds memo capacity");

inline std::string NotAValidInteger(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString();
}

// The window's plugin for printing and SVG (OutputPlugin) is missing or
// cannot be loaded; the window itself goes on without it.
inline std::string PluginNotFound(const QString& fileName, const QStringList& folders)
{
    QStringList shown;
    for (const QString& folder : folders)
        shown << LocalFileName::ForDisplay(folder);
    return QStringLiteral("Печать и SVG недоступны: модуль %1 не найден в %2")
        .arg(fileName, shown.join(QStringLiteral(", ")))
        .toStdString();
}

inline std::string PluginNotLoaded(const QString& path, const QString& reason)
{
    return QStringLiteral("Печать и SVG недоступны: модуль %1 не загружается: %2")
        .arg(LocalFileName::ForDisplay(path), reason)
        .toStdString();
}

// The commands that take the picture out of the window, "Сохранить
// рисунок..." and "Печать...", are the program's own: their errors speak
// Russian and say why, in the words of ErrorTexts::SystemReason.

// The system's reason for an error number (errno), as a student reads it.
inline QString SystemReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("нет места на устройстве");
    case EDQUOT:
        return QStringLiteral("превышена дисковая квота");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет доступа");
    case EROFS:
        return QStringLiteral("диск только для чтения");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("нет такой папки");
    case EISDIR:
        return QStringLiteral("это папка");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        break;
    }
    return qt_error_string(error);
}

// The reason when a picture to be written could not even be made.
inline QString PictureNotMade()
{
    return QStringLiteral("рисунок не удалось составить");
}

inline std::string FailedToWriteFile(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл %1: %2")
        .arg(LocalFileName::ForDisplay(fileName), reason)
        .toStdString();
}

// "Сохранить рисунок..." writes only the kinds of picture file it offers.
inline std::string NotAPictureFileName(const QString& fileName)
{
    return QStringLiteral("Не удалось сохранить рисунок в файл %1: имя должно оканчиваться на .png, .svg или .pdf")
        .arg(LocalFileName::ForDisplay(fileName))
        .toStdString();
}

// The reasons Qt's printing can tell: the job could not be started (the
// printer is gone, its spool file cannot be made), or the printer did not
// take the page.
inline QString PrinterNotOpened()
{
    return QStringLiteral("принтер недоступен");
}

inline QString PrinterRefusedThePage()
{
    return QStringLiteral("принтер не принял страницу");
}

inline std::string FailedToPrint(const QString& printerName, const QString& reason)
{
    if (printerName.isEmpty())
        return QStringLiteral("Не удалось напечатать: %1").arg(reason).toStdString();
    return QStringLiteral("Не удалось напечатать на принтере %1: %2").arg(printerName, reason).toStdString();
}

} // namespace ErrorTexts
