// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Character devices for tests that write into devices: a node of their own
// in folder where the test may make one (as root), so that a save that
// wrongly renamed a file over a device harms nothing; the system's devices
// elsewhere, which an ordinary user cannot replace.
namespace Devices {

// Every write fails for want of space, as on /dev/full.
QString Full(const QString& folder);
// Every write succeeds and goes nowhere, as on /dev/null.
QString Null(const QString& folder);

} // namespace Devices
