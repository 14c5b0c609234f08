// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// A FIFO for tests of names that are no regular file. Opening it waits for
// the other end, so work that does so would hang the test:
// ReturnsWithoutBlocking lets such work go on after a few seconds, and says
// whether it had to.
class Fifo {
public:
    // Creates the FIFO; false when it cannot.
    static bool Make(const QString& path);

    // Runs work; false when it was still waiting on the FIFO at path after
    // a few seconds, and had to be given the other end.
    static bool ReturnsWithoutBlocking(const QString& path, const std::function<void()>& work);
};
