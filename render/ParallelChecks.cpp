// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ParallelChecks.h"

#include "LocalFileName.h"

#include <exception>

// Worker threads, each with its own FileCheck, claim file indices in order under the mutex and
// check the files outside it. Results wait in finished_ by index until Next() takes the one
// numbered taken_, which moves the window that limits how far the workers run ahead. With fewer
// than two checks no thread starts.
ParallelChecks::ParallelChecks(std::vector<std::unique_ptr<FileCheck>> checks, const std::vector<ModelSource>& sources)
    : checks_(std::move(checks)),
      sources_(sources),
      ahead_(kAheadPerThread * int(checks_.size()))
{
    if (checks_.size() < 2)
        return;
    for (const std::unique_ptr<FileCheck>& check : checks_)
        threads_.emplace_back([this, &check] { Work(*check); });
}

ParallelChecks::~ParallelChecks()
{
    {
        // Set under the mutex, or a worker about to wait could miss the wake-up.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

FileResult ParallelChecks::CheckSafely(FileCheck& check, const ModelSource& source)
{
    // An exception that left a thread's function would end the whole program.
    try {
        return check.Check(source);
    } catch (const std::exception& error) {
        // Out of memory, say: the file's row says so, and the others go on.
        FileResult result;
        result.file = LocalFileName::ForDisplay(source.path);
        result.unreadable = QString::fromLocal8Bit(error.what());
        return result;
    }
}

void ParallelChecks::Work(FileCheck& check)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // With 3 checks ahead_ is 12: once 5 results are taken, indices up to 16 may start.
        changed_.wait(
            lock, [&] { return stopping_ || (started_ < sources_.size() && started_ < taken_ + std::size_t(ahead_)); });
        if (stopping_)
            return;
        const std::size_t index = started_++;
        lock.unlock();
        auto result = std::make_unique<FileResult>(CheckSafely(check, sources_[index]));
        lock.lock();
        finished_.emplace(index, std::move(result));
        // All are woken, as Next() and the workers wait on the same variable.
        changed_.notify_all();
    }
}

std::unique_ptr<FileResult> ParallelChecks::Next()
{
    if (threads_.empty())
        return std::make_unique<FileResult>(CheckSafely(*checks_.front(), sources_[taken_++]));
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_.count(taken_) != 0; });
    const auto found = finished_.find(taken_);
    std::unique_ptr<FileResult> result = std::move(found->second);
    finished_.erase(found);
    ++taken_;
    // Room for one more file.
    changed_.notify_all();
    return result;
}
