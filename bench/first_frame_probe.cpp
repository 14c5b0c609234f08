// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the current X display and watches it from outside: the
// time from exec to the first picture put into one of its top-level windows
// (the X DAMAGE extension reports it), and its peak resident memory then and
// a moment later. The X server should be a private one: every top-level
// window that appears is taken to be the program's.
//
//   first_frame_probe [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS...]
//
// Prints one line of name=value pairs: first_frame_ms, map_ms, peak_rss_kib
// and the size of the first damaged rectangle.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows may be gone before we ask about them; that is no error here.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

long PeakRssKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool Exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto start = Clock::now();
    while (MillisecondsSince(start) < 2000) {
        if (Exited(pid))
            return;
        usleep(5000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Watched {
    Damage damage = 0;
    bool mapped = false;
};

int Usage()
{
    std::fprintf(stderr, "usage: first_frame_probe [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int settleMs = 500;
    int timeoutMs = 20000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc)
            return Usage();
        if (arg == "--settle-ms")
            settleMs = std::atoi(argv[++first]);
        else if (arg == "--timeout-ms")
            timeoutMs = std::atoi(argv[++first]);
        else
            return Usage();
    }
    if (first >= argc)
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame_probe: cannot open display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }

    std::map<Window, Watched> windows;
    std::optional<double> mapMs;
    std::optional<double> frameMs;
    int frameWidth = 0;
    int frameHeight = 0;
    long peakKib = -1;
    std::optional<Clock::time_point> settleUntil;

    while (true) {
        if (settleUntil && Clock::now() >= *settleUntil)
            break;
        if (!settleUntil && MillisecondsSince(start) > timeoutMs) {
            std::fprintf(stderr, "first_frame_probe: no frame within %d ms\n", timeoutMs);
            Stop(pid);
            return 1;
        }
        if (Exited(pid)) {
            std::fprintf(stderr, "first_frame_probe: %s ended before it was measured\n", argv[first]);
            return 1;
        }
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 2);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double now = MillisecondsSince(start);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root
            && !event.xcreatewindow.override_redirect) {
            // Watched from its creation on, before it can be mapped and drawn.
            windows[event.xcreatewindow.window].damage =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            const auto found = windows.find(event.xmap.window);
            if (found != windows.end()) {
                found->second.mapped = true;
                if (!mapMs)
                    mapMs = now;
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damaged = *reinterpret_cast<XDamageNotifyEvent*>(&event);
            const auto found = windows.find(damaged.drawable);
            if (found == windows.end())
                continue;
            XDamageSubtract(display, damaged.damage, None, None);
            if (!frameMs && found->second.mapped) {
                frameMs = now;
                frameWidth = damaged.area.width;
                frameHeight = damaged.area.height;
                peakKib = PeakRssKib(pid);
                settleUntil = Clock::now() + std::chrono::milliseconds(settleMs);
            }
        }
    }
    peakKib = std::max(peakKib, PeakRssKib(pid));
    Stop(pid);

    std::printf("first_frame_ms=%.2f map_ms=%.2f peak_rss_kib=%ld frame=%dx%d\n", *frameMs, mapMs.value_or(-1.0),
                peakKib, frameWidth, frameHeight);
    XCloseDisplay(display);
    return 0;
}
