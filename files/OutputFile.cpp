// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OutputFile::OutputFile(const QString& fileName) : file_(fileName)
{
}

void OutputFile::WithoutWaitingForTheDisk()
{
    withoutSync_ = true;
}

bool OutputFile::Open()
{
    failed_ = false;
    const QFileInfo target(file_.fileName());
    toDevice_ = target.exists() && !target.isFile() && !target.isDir();
    toTemporary_ = !toDevice_ && withoutSync_;
    const bool opened = toDevice_ ? OpenDevice() : toTemporary_ ? OpenTemporary() : file_.open(QIODevice::WriteOnly);
    return opened && QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool OutputFile::OpenDevice()
{
    // Without O_NONBLOCK the open of a FIFO waits for a reader.
    const int fd =
        ::open(QFile::encodeName(file_.fileName()).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !device_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// As QSaveFile makes it, with the permissions a new file gets.
bool OutputFile::OpenTemporary()
{
    static const mode_t umaskNow = [] {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        return mask;
    }();
    const QFileInfo target(file_.fileName());
    temporary_.setFileTemplate(
        target.dir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".XXXXXX")));
    temporary_.setAutoRemove(true);
    if (!temporary_.open())
        return false;
    return ::fchmod(temporary_.handle(), 0666 & ~umaskNow) == 0;
}

bool OutputFile::CommitTemporary(bool written)
{
    temporary_.close();
    if (!written || temporary_.error() != QFileDevice::NoError)
        return false;
    if (::rename(QFile::encodeName(temporary_.fileName()).constData(), QFile::encodeName(file_.fileName()).constData())
        != 0)
        return false;
    temporary_.setAutoRemove(false);
    return true;
}

QFileDevice& OutputFile::Target()
{
    if (toTemporary_)
        return temporary_;
    return toDevice_ ? static_cast<QFileDevice&>(device_) : file_;
}

QString OutputFile::ErrorText() const
{
    return toDevice_ ? device_.errorString() : file_.errorString();
}

bool OutputFile::Flush()
{
    if (!failed_ && !Target().flush())
        failed_ = true;
    return !failed_;
}

bool OutputFile::Commit()
{
    const bool written = Flush() && Target().error() == QFileDevice::NoError;
    QIODevice::close();
    if (toDevice_) {
        device_.close();
        return written && device_.error() == QFileDevice::NoError;
    }
    if (toTemporary_)
        return CommitTemporary(written);
    if (!written) {
        // Removes the temporary file now rather than when file_ goes.
        file_.cancelWriting();
        file_.commit();
        return false;
    }
    return file_.commit();
}

void OutputFile::Discard()
{
    failed_ = true;
    Commit();
}

qint64 OutputFile::readData(char*, qint64)
{
    return -1;
}

qint64 OutputFile::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    if (Target().write(data, size) != size) {
        failed_ = true;
        return -1;
    }
    return size;
}
