// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalFileName.h"
#include "RenderCommand.h"
#include "Translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

// A standard stream that the shell closed (">&-") is held by a descriptor
// that takes no writes: otherwise the next file opened would get its
// number, and the report meant for standard output would go into a
// picture or the gradebook.
void HoldClosedStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int held = open("/dev/null", O_RDONLY | O_NOCTTY);
            if (held >= 0 && held != fd) {
                dup2(held, fd);
                close(held);
            }
        }
}

} // namespace

int main(int argc, char* argv[])
{
    HoldClosedStandardStreams();
    // A write past the file size limit (ulimit -f) fails like one on a full
    // disk and is reported as an output that cannot be written, instead of
    // ending the program by the signal half way through the class.
    std::signal(SIGXFSZ, SIG_IGN);
    // Every picture takes and gives back a few hundred kilobytes (the image,
    // its indexed copy, zlib's tables); glibc would return them to the
    // system each time and fault them in again for the next file.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // Nothing is shown; the pictures are drawn off screen, also where there
    // is no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime folder and warns on every run where the session
    // has none (cron, ssh, su): one of the run's own, only its owner's and
    // removed at the end, instead of the warning.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
        && runtime.emplace(QDir::tempPath() + QStringLiteral("/wireframe-render-runtime-XXXXXX")).isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wireframe-render"));
    Translations::Install(app);
    RenderCommand command(std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
    // QApplication::arguments() would put U+FFFD for the bytes of a name
    // that are not valid UTF-8, and the file could not be opened.
    return command.Run(LocalFileName::Arguments(argc, argv));
}
