// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileInPlace.h"

#include "LocalFileName.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using Outcome = FileInPlace::Outcome;

FileInPlace::Result Failed(Outcome outcome, int error)
{
    return {outcome, error};
}

// A write past the file size limit (ulimit -f) fails, also into a file that
// was larger than the limit already, where reserving its space does not
// check the limit.
bool OverTheSizeLimit(off_t size)
{
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(size) > limit.rlim_cur;
}

// Where the file system cannot reserve space (some network and FUSE file
// systems), the free space is checked instead: that refuses what cannot fit
// and leaves only a race with other writers. One that tells no sizes
// (ramfs) is taken to have room.
int CheckRoom(int fd, off_t size, off_t oldSize)
{
    struct statvfs disk {};
    if (fstatvfs(fd, &disk) != 0)
        return errno;
    if (disk.f_blocks == 0)
        return 0;
    const auto free = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    // One block more for a last block the old content shares.
    const auto needed = size > oldSize ? static_cast<unsigned long long>(size - oldSize) + disk.f_bsize : 0;
    return needed > free ? ENOSPC : 0;
}

// 0 once the file's first size bytes have their blocks, or the errno.
// fallocate itself rather than posix_fallocate: where the file system
// cannot do it, glibc writes into the file in its place, and a refusal
// must leave the file untouched.
int Reserve(int fd, off_t size, off_t oldSize)
{
    if (size == 0)
        return 0;
    for (;;) {
        if (fallocate(fd, 0, 0, size) == 0)
            return 0;
        if (errno == EOPNOTSUPP)
            return CheckRoom(fd, size, oldSize);
        if (errno != EINTR)
            return errno;
    }
}

// A reservation that failed half way may have made the file longer.
void RestoreSize(int fd, off_t oldSize)
{
    struct stat now {};
    if (fstat(fd, &now) == 0 && now.st_size != oldSize)
        (void)ftruncate(fd, oldSize);
}

FileInPlace::Result WriteOpened(int fd, QByteArrayView bytes)
{
    struct stat old {};
    if (fstat(fd, &old) != 0)
        return Failed(Outcome::NotOpened, errno);
    if (!S_ISREG(old.st_mode))
        return Failed(Outcome::NotOpened, EINVAL);
    const auto size = static_cast<off_t>(bytes.size());
    if (OverTheSizeLimit(size))
        return Failed(Outcome::Refused, EFBIG);
    if (const int error = Reserve(fd, size, old.st_size); error != 0) {
        RestoreSize(fd, old.st_size);
        return Failed(Outcome::Refused, error);
    }
    off_t written = 0;
    while (written < size) {
        const ssize_t count = pwrite(fd, bytes.data() + written, std::size_t(size - written), written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            const int error = count < 0 ? errno : EIO;
            if (written > 0)
                return Failed(Outcome::Damaged, error);
            RestoreSize(fd, old.st_size);
            return Failed(Outcome::Refused, error);
        }
        written += count;
    }
    // The old content may run on past the new.
    if (ftruncate(fd, size) != 0 || fsync(fd) != 0)
        return Failed(Outcome::Damaged, errno);
    return {};
}

} // namespace

FileInPlace::Result FileInPlace::Write(const QString& fileName, QByteArrayView bytes)
{
    // Without O_CREAT: only a file that is there is written; without
    // O_TRUNC: the old content stays until the space for the new one is
    // reserved; O_NONBLOCK: a FIFO of that name does not wait for a reader.
    const int fd = open(LocalFileName::Encode(fileName).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Failed(Outcome::NotOpened, errno);
    Result result = WriteOpened(fd, bytes);
    if (close(fd) != 0 && result.outcome == Outcome::Written)
        result = Failed(Outcome::Damaged, errno);
    return result;
}
