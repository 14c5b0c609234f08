// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputFile.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

OutputFile::OutputFile(const QString& fileName) : file_(fileName)
{
}

void OutputFile::WriteInPlaceWhereTheFolderRefuses()
{
    file_.setDirectWriteFallback(true);
}

bool OutputFile::Open()
{
    failed_ = false;
    const QFileInfo target(file_.fileName());
    toDevice_ = target.exists() && !target.isFile() && !target.isDir();
    const bool opened = toDevice_ ? OpenDevice() : file_.open(QIODevice::WriteOnly);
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

QFileDevice& OutputFile::Target()
{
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
