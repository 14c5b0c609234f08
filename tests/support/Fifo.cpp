// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fifo.h"

#include <QFile>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::chrono::seconds kPatience{3};

} // namespace

bool Fifo::Make(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool Fifo::ReturnsWithoutBlocking(const QString& path, const std::function<void()>& work)
{
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(kPatience) == std::future_status::ready) {
        done.get();
        return true;
    }
    // A writer that opens and closes at once lets a reader waiting in open
    // go on and meet the end of the FIFO, repeated in case the work opens it
    // again; a reader that stays until the work is done lets a writer go on
    // without a broken pipe.
    const QByteArray name = QFile::encodeName(path);
    const int reader = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int writer = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            close(writer);
    }
    if (reader >= 0)
        close(reader);
    done.get();
    return false;
}
