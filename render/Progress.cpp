// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Progress.h"

#include <ostream>

namespace {

// Back to the start of the line and erase it.
constexpr const char* kEraseLine = "\r\033[K";

} // namespace

Progress::Progress(std::ostream& err, bool enabled) : err_(err), enabled_(enabled)
{
}

void Progress::Show(int done, int total, const QString& file)
{
    if (!enabled_)
        return;
    err_ << kEraseLine << '[' << done << '/' << total << "] " << file.toStdString() << std::flush;
    shown_ = true;
}

void Progress::Clear()
{
    if (!shown_)
        return;
    err_ << kEraseLine << std::flush;
    shown_ = false;
}
