// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadFailure.h"

#include "ErrorMessage.h"
#include "ErrorTexts.h"
#include "FileReadError.h"

#include <cerrno>

QString ReadFailure::Reason(int error)
{
    // ENOTDIR means that something in the middle of the path is not a folder, so the file cannot
    // exist either and shares the wording of ENOENT.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return tr("no such file");
    case EACCES:
    case EPERM:
        return tr("no permission");
    case ELOOP:
        return tr("too many symbolic links");
    case EISDIR:
        return tr("a folder");
    case ENOSPC:
        return tr("no space left on device");
    case EDQUOT:
        return tr("disk quota exceeded");
    case EFBIG:
        return tr("file too large");
    case EROFS:
        return tr("read-only file system");
    case EIO:
        return tr("input/output error");
    // Comes up when standard output was closed before the start: WatchStandardOutput passes the
    // errno of the failed write through CannotWrite.
    case EBADF:
        return tr("not open for writing");
    default:
        break;
    }
    // Other numbers get the system's own text.
    return qt_error_string(error);
}

QString ReadFailure::WriteReason(int error)
{
    // Just the permission errors are worded differently for writing; ENOSPC, for one, goes on to
    // Reason.
    if (error == EACCES || error == EPERM)
        return tr("no write permission");
    return Reason(error);
}

QString ReadFailure::OfFile(const QString& shownName, const FileReadError& error)
{
    QString why;
    // Here there is no errno to put into words, so the kind of thing found under the name is the
    // reason.
    if (error.outcome == RegularFile::Outcome::Unreadable && error.error == 0)
        why = error.folder ? tr("a folder") : tr("not a regular file");
    else
        why = Reason(error.error);
    return tr("Cannot open file %1 (%2).").arg(shownName, why);
}

QString ReadFailure::OfFolder(const QString& shownName, int error)
{
    return tr("Cannot search the folder %1 (%2).").arg(shownName, Reason(error));
}

QString ReadFailure::CannotWrite(const QString& shownName, int error)
{
    if (error == 0)
        return tr("cannot write %1").arg(shownName);
    return tr("cannot write %1 (%2)").arg(shownName, WriteReason(error));
}

QString ReadFailure::NoModelFiles()
{
    return tr("No model files (*.txt) in this folder.");
}

QString ReadFailure::TooLarge()
{
    // Looked up in the context "ErrorTexts", because tr would search under this class's name and
    // miss that translation.
    return ErrorMessageForDisplay(QCoreApplication::translate("ErrorTexts", ErrorTexts::kTextExceedsEditorCapacity));
}
