// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EditorCapacity.h"
#include "LocalFileName.h"
#include "SystemReason.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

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

// A save in place that could not reserve the space for the new text, with
// the system's reason; the file is as it was.
inline std::string SaveRefused(const QString& fileName, int error)
{
    return CannotCreateFile(fileName)
           + QStringLiteral(". Место для нового текста не выделено (%1); файл не изменён")
                 .arg(SystemReason::OfError(error))
                 .toStdString();
}

// A save in place that failed after it had begun to write over the file.
inline std::string SaveDamagedFile(const QString& fileName, int error)
{
    return CannotCreateFile(fileName)
           + QStringLiteral(". Файл повреждён: запись прервалась (%1); текст в редакторе не сохранён")
                 .arg(SystemReason::OfError(error))
                 .toStdString();
}

// A file larger than the editor takes in. The window shows it as it is;
// wireframe-render translates it (the context "ErrorTexts").
inline constexpr const char* kTextExceedsEditorCapacity = QT_TRANSLATE_NOOP("ErrorTexts", "Text exceeds memo capacity");

// A file larger than the editor takes in, in the words of the program's own
// commands.
inline std::string FileExceedsEditor(const QString& fileName)
{
    return EditorCapacity::CouldNotOpenFile(LocalFileName::ForDisplay(fileName).toStdString(),
                                            EditorCapacity::kExceededReason);
}

// The Russian words of the commands that came after the old program's, with
// the reason (SystemReason).
inline std::string CouldNotOpenFile(const QString& fileName, const QString& reason)
{
    return EditorCapacity::CouldNotOpenFile(LocalFileName::ForDisplay(fileName).toStdString(), reason.toStdString());
}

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
// Russian and say why, in the words of SystemReason.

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
