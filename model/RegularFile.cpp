// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegularFile.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

// Reads bytes from a path or an open descriptor into memory. Read opens the name, checks the
// file's type on the descriptor itself and passes it to ReadDescriptor, which loops until the
// limit or the end. Descriptor closes the file on whichever return Read takes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

Content Read(const std::string& fileName, std::size_t limit)
{
    // open would take the name cut at the first NUL.
    if (fileName.find('\0') != std::string::npos)
        return {Outcome::CannotOpen, {}, EINVAL};
    // Without O_NONBLOCK the open of a FIFO waits for a writer.
    const Descriptor file(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return {Outcome::CannotOpen, {}, errno};
    struct stat status {};
    // The result takes errno before Descriptor's close can change it.
    if (fstat(file.Get(), &status) != 0)
        return {Outcome::Unreadable, {}, errno};
    if (!S_ISREG(status.st_mode))
        return {Outcome::Unreadable, {}, 0, S_ISDIR(status.st_mode)};
    // O_NONBLOCK was needed for the open alone; the other status flags are kept.
    const int flags = fcntl(file.Get(), F_GETFL);
    if (flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return {Outcome::Unreadable, {}, errno};
    return ReadDescriptor(file.Get(), limit);
}

Content ReadDescriptor(int descriptor, std::size_t limit)
{
    Content content{Outcome::Read, {}};
    std::array<char, 64 * 1024> chunk;
    while (content.bytes.size() < limit) {
        // With a limit of 70000, a first read that fills the 65536-byte chunk leaves 4464 to ask
        // for.
        const std::size_t wanted = std::min(chunk.size(), limit - content.bytes.size());
        const ssize_t got = read(descriptor, chunk.data(), wanted);
        // A signal came before any byte did, so the read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {Outcome::Unreadable, {}, errno};
        if (got == 0)
            break;
        content.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return content;
}

} // namespace RegularFile
