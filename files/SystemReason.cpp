// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemReason.h"

#include "FileReadError.h"

#include <cerrno>
#include <cstring>

namespace SystemReason {

// Turns an errno value into a short Russian reason. OfError holds the general table, and the write
// and read variants settle the cases where the same number, or none, means something else before
// they fall back on it.
QString OfError(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("нет такого файла");
    case ENOTDIR:
        return QStringLiteral("часть пути не папка");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав доступа");
    case EISDIR:
        return QStringLiteral("это папка");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case ENOSPC:
        return QStringLiteral("нет места на устройстве");
    case EDQUOT:
        return QStringLiteral("превышена квота диска");
    case EFBIG:
        return QStringLiteral("превышен допустимый размер файла");
    case EROFS:
        return QStringLiteral("файловая система только для чтения");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    default:
        break;
    }
    // The C library's text is in the locale's encoding, hence fromLocal8Bit. The number is filled
    // in first, so a percent sign in that text cannot be taken for a placeholder.
    return QStringLiteral("ошибка %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString OfWriteError(int error)
{
    // A file being written need not exist yet, so ENOENT points to a missing folder, not to the
    // file.
    return error == ENOENT ? QStringLiteral("нет такой папки") : OfError(error);
}

QString OfReadError(const FileReadError& error)
{
    // Unreadable with error 0 means that there is no system error to word, so the kind of the name
    // gives the reason; OfError(0) would only say "ошибка 0" with the library's text for it.
    if (error.outcome == RegularFile::Outcome::Unreadable && error.error == 0)
        return error.folder ? QStringLiteral("это папка") : QStringLiteral("это не обычный файл");
    return OfError(error.error);
}

} // namespace SystemReason
