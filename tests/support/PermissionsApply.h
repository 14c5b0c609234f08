// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Runs work in a thread of its own that has given up the capabilities with
// which root passes over file permissions (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH, CAP_FOWNER), so that a folder or a file without write
// permission refuses the work as it refuses any user. Capabilities belong to
// a thread: the rest of the test keeps its own. For other users it only runs
// the work. Returns false, without running it, when they cannot be given up.
bool RunWhilePermissionsApply(const std::function<void()>& work);

// The same under the user and group nobody (65534) instead, for root, whom
// even a folder without write permission lets in when it owns it ("/").
// Returns false, without running work, when the thread cannot change its
// user.
bool RunAsNobody(const std::function<void()>& work);
