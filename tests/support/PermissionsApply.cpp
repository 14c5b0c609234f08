// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PermissionsApply.h"

#include <exception>
#include <thread>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// capset(2) without libcap: the system call changes the calling thread only.
bool GiveUpPermissionOverrides()
{
    // The 0 is the thread id and stands for the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    // The present sets are read first so that only the three bits below change and other
    // capabilities stay.
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // All three numbers are below 32, so their bits lie in data[0]; data[1] goes back as it was
    // read.
    constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    data[0].effective &= ~kOverrides;
    data[0].permitted &= ~kOverrides;
    data[0].inheritable &= ~kOverrides;
    return syscall(SYS_capset, &header, data) == 0;
}

// The system calls, not glibc's setresuid, which changes every thread.
bool BecomeNobody()
{
    constexpr long kNobody = 65534;
    if (geteuid() != 0)
        return true;
    // The order matters: once the user is no longer root, the thread may not change its groups.
    return syscall(SYS_setgroups, 0, nullptr) == 0 && syscall(SYS_setresgid, kNobody, kNobody, kNobody) == 0
           && syscall(SYS_setresuid, kNobody, kNobody, kNobody) == 0;
}

bool RunInThread(bool (*prepare)(), const std::function<void()>& work)
{
    bool ran = false;
    std::exception_ptr failure;
    std::thread thread([&] {
        if (!prepare())
            return;
        // Set before work starts, so false means only that prepare failed.
        ran = true;
        try {
            work();
        } catch (...) {
            // An exception leaving the thread's function would end the process; it is carried over
            // and thrown again in the caller's thread.
            failure = std::current_exception();
        }
    });
    // The thread writes ran and failure by reference, so they are read only after the join.
    thread.join();
    if (failure)
        std::rethrow_exception(failure);
    return ran;
}

} // namespace

bool RunWhilePermissionsApply(const std::function<void()>& work)
{
    return RunInThread(&GiveUpPermissionOverrides, work);
}

bool RunAsNobody(const std::function<void()>& work)
{
    return RunInThread(&BecomeNobody, work);
}
