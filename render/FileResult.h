#pragma once

#include "ModelChecks.h"
#include "ModelFileReader.h"
#include "SegmentComparison.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What became of one model file: how the program's load step went, what the
// checks found, how it compares with the reference, and which pictures could
// not be written.
struct FileResult {
    // The name for the report (LocalFileName::ForDisplay).
    QString file;
    ModelFileReport report;
    // The editor could not take the file in; the error the program shows,
    // after which it reads nothing.
    std::optional<QString> unreadable;
    std::vector<ModelWarning> warnings;
    // Only for a file that was read.
    std::optional<SegmentComparison> comparison;
    QStringList writeErrors;

    bool HasProblem() const;
    // The problems in words, on one line, each with the place in the file
    // where it begins; empty when there is none.
    QString ProblemText() const;
};
