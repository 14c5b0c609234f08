// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <iosfwd>

// A line on standard error that says how far a long run has come. It is
// rewritten in place, so it is cleared before anything else is printed.
class Progress {
public:
    Progress(std::ostream& err, bool enabled);

    void Show(int done, int total, const QString& file);
    void Clear();

private:
    std::ostream& err_;
    bool enabled_;
    bool shown_ = false;
};
