// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

OutputFile::OutputFile(const QString& fileName) : file_(fileName)
{
}

QRegularExpression OutputFile::TemporariesOf(const QString& namePattern)
{
    // QTemporaryFile's six letters and digits.
    return QRegularExpression(QStringLiteral("^\\.(?:%1)\\.[A-Za-z0-9]{6}$").arg(namePattern));
}

void OutputFile::withoutWaitingForTheDisk()
{
    withoutSync_ = true;
}

void OutputFile::replacingLinks()
{
    replaceLinks_ = true;
}

bool OutputFile::openForWriting()
{
    failed_ = false;
    error_ = 0;
    const QFileInfo name(file_.fileName());
    toDevice_ = name.exists() && !name.isFile() && !name.isDir();
    // A process's own streams (/dev/stdout, /proc/self/fd/1) lead to what
    // the shell opened, a file too: written through, after what is there,
    // and never replaced.
    const QString absolute = QDir::cleanPath(name.absoluteFilePath());
    toStream_ = replaceLinks_ && name.isFile() && (absolute.startsWith(u"/dev/") || absolute.startsWith(u"/proc/"));
    toDevice_ = toDevice_ || toStream_;
    // QSaveFile would follow the link.
    const bool link = replaceLinks_ && name.isSymLink() && !toDevice_;
    toTemporary_ = !toDevice_ && (withoutSync_ || link);
    errno = 0;
    // A file that is not the user's to write is refused, not replaced by a
    // new one with other permissions (QSaveFile refuses it itself).
    if (toTemporary_ && !name.isSymLink() && name.exists()
        && ::faccessat(AT_FDCWD, QFile::encodeName(file_.fileName()).constData(), W_OK, AT_EACCESS) != 0)
        return fail(errno);
    const bool opened = toDevice_ ? openDevice() : toTemporary_ ? openTemporary() : file_.open(QIODevice::WriteOnly);
    if (!opened)
        return fail(errno);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

namespace {

// The standard output or error that the name leads to, shared, so that
// what goes through either keeps its order in a file the shell opened; -1
// when it leads elsewhere.
int SharedStandardStream(const QByteArray& name)
{
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return -1;
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(stream, &open) == 0 && open.st_dev == target.st_dev && open.st_ino == target.st_ino)
            return ::fcntl(stream, F_DUPFD_CLOEXEC, 3);
    }
    return -1;
}

} // namespace

bool OutputFile::openDevice()
{
    const QByteArray name = QFile::encodeName(file_.fileName());
    int fd = toStream_ ? SharedStandardStream(name) : -1;
    // Without O_NONBLOCK the open of a FIFO waits for a reader.
    if (fd < 0)
        fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (toStream_ ? O_APPEND : 0));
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
bool OutputFile::openTemporary()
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
    // Held while it is written, so that the next run in the folder, which
    // removes what a killed run left, leaves this one alone.
    ::flock(temporary_.handle(), LOCK_SH | LOCK_NB);
    return ::fchmod(temporary_.handle(), 0666 & ~umaskNow) == 0;
}

bool OutputFile::commitTemporary(bool written)
{
    errno = 0;
    if (written && !withoutSync_ && ::fsync(temporary_.handle()) != 0)
        written = fail(errno);
    temporary_.close();
    if (!written || temporary_.error() != QFileDevice::NoError)
        return fail(errno);
    if (::rename(QFile::encodeName(temporary_.fileName()).constData(), QFile::encodeName(file_.fileName()).constData())
        != 0)
        return fail(errno);
    temporary_.setAutoRemove(false);
    return true;
}

QFileDevice& OutputFile::target()
{
    if (toTemporary_)
        return temporary_;
    return toDevice_ ? static_cast<QFileDevice&>(device_) : file_;
}

bool OutputFile::fail(int error)
{
    failed_ = true;
    if (error_ == 0)
        error_ = error;
    return false;
}

// The device that failed says it in its own words where the system gave no
// number.
QString OutputFile::errorText() const
{
    if (error_ != 0)
        return qt_error_string(error_);
    if (toTemporary_)
        return temporary_.errorString();
    return toDevice_ ? device_.errorString() : file_.errorString();
}

bool OutputFile::flush()
{
    errno = 0;
    if (!failed_ && !target().flush())
        fail(errno);
    return !failed_;
}

bool OutputFile::commit()
{
    const bool written = flush() && target().error() == QFileDevice::NoError;
    QIODevice::close();
    if (toDevice_) {
        errno = 0;
        device_.close();
        return (written && device_.error() == QFileDevice::NoError) || fail(errno);
    }
    if (toTemporary_)
        return commitTemporary(written);
    if (!written) {
        // Removes the temporary file now rather than when file_ goes.
        file_.cancelWriting();
        file_.commit();
        return false;
    }
    errno = 0;
    return file_.commit() || fail(errno);
}

void OutputFile::discard()
{
    failed_ = true;
    commit();
}

qint64 OutputFile::readData(char*, qint64)
{
    return -1;
}

qint64 OutputFile::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    errno = 0;
    if (target().write(data, size) != size) {
        fail(errno);
        return -1;
    }
    return size;
}
