// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileCheck.h"
#include "FileResult.h"
#include "ModelFileList.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Checks the files on as many threads as it is given FileChecks, and hands
// the results out in the order of the files, whatever order they finish in.
// At most a few results per thread wait to be taken, so that a long run
// holds no more than that. With one FileCheck everything happens in the
// calling thread, when the result is asked for.
class ParallelChecks {
public:
    ParallelChecks(std::vector<std::unique_ptr<FileCheck>> checks, const std::vector<ModelSource>& sources);
    ~ParallelChecks();
    ParallelChecks(const ParallelChecks&) = delete;
    ParallelChecks& operator=(const ParallelChecks&) = delete;

    // The result of the next file, waiting for it; one call per file.
    std::unique_ptr<FileResult> Next();

private:
    static constexpr int kAheadPerThread = 4;

    void Work(FileCheck& check);
    static FileResult CheckSafely(FileCheck& check, const ModelSource& source);

    std::vector<std::unique_ptr<FileCheck>> checks_;
    const std::vector<ModelSource>& sources_;
    const int ahead_;

    std::mutex mutex_;
    // A result came in; a worker may start one more file; or the end.
    std::condition_variable changed_;
    std::map<std::size_t, std::unique_ptr<FileResult>> finished_;
    std::size_t started_ = 0;
    std::size_t taken_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
