// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaleTemporaries.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StaleTemporaries {

namespace {

// Walks a folder once and deletes the files that pass every test: name, regular file, age and
// lock. Each test that fails, or cannot be made, leaves the file alone, and a folder that cannot
// be opened gives an empty list.
bool ChangedBefore(const struct stat& status, const QDateTime& before)
{
    // Nanoseconds are cut to whole milliseconds: 5 s and 999999999 ns give 5999. A file changed in
    // the same millisecond as the limit is kept.
    const qint64 changed = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return changed < before.toMSecsSinceEpoch();
}

// Opened without following a link and without waiting; a writer holds a
// shared lock on its temporary file.
bool Unused(int folder, const char* name)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The exclusive lock is refused while a writer holds its shared one, and LOCK_NB makes that an
    // answer instead of a wait. Closing the descriptor releases the lock.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace

QStringList Remove(const QString& folder, const QRegularExpression& names, const QDateTime& before)
{
    QStringList removed;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return removed;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!names.match(name).hasMatch())
            continue;
        struct stat status {};
        // A symbolic link is judged as itself, so it is no regular file. The lock test comes last
        // because it has to open the file.
        if (::fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)
            || !ChangedBefore(status, before) || !Unused(dirfd(dir), entry->d_name))
            continue;
        if (::unlinkat(dirfd(dir), entry->d_name, 0) == 0)
            removed << name;
    }
    ::closedir(dir);
    return removed;
}

} // namespace StaleTemporaries
