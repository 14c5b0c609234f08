// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SmallFileSystem.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

// Runs before folder_ is destroyed, so the temporary folder is removed after the tmpfs is off it.
// MNT_DETACH takes the mount away even while a file in it is still open.
SmallFileSystem::~SmallFileSystem()
{
    if (mounted_)
        umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

std::string SmallFileSystem::Mount(int kilobytes)
{
    if (!folder_.isValid())
        return "no temporary folder to mount on";
    // For 64 this makes "size=64k,mode=0755".
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    if (mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, options.c_str()) != 0)
        return "cannot mount a small tmpfs here, which needs root: " + std::string(std::strerror(errno));
    // Set only after success: the destructor and the methods that change the mount rely on it.
    mounted_ = true;
    return {};
}

bool SmallFileSystem::Fill() const
{
    const int fd =
        open(QFile::encodeName(Path(QStringLiteral("filler"))).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // Page by page, then byte by byte into what is left of the last page.
    const std::vector<char> block(4096, 'f');
    bool full = false;
    // A write of 4096 bytes can be refused while single bytes still fit, so the second round goes
    // on with size 1.
    for (std::size_t size : {block.size(), std::size_t{1}}) {
        for (;;) {
            const ssize_t written = write(fd, block.data(), size);
            if (written < 0) {
                // The round of single bytes decides the result: only ENOSPC there counts as full,
                // another error gives false.
                full = errno == ENOSPC;
                break;
            }
        }
    }
    close(fd);
    return full;
}

bool SmallFileSystem::MakeReadOnly() const
{
    return mounted_
           && mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr)
                  == 0;
}

bool SmallFileSystem::RefuseNewFiles() const
{
    if (!mounted_)
        return false;
    const int fd = open(QFile::encodeName(folder_.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The flags are read first so that setting the immutable one keeps the others; if reading
    // fails, nothing is set.
    bool set = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags |= FS_IMMUTABLE_FL;
    set = set && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return set;
}
