// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileResult.h"
#include "Roster.h"
#include "Variants.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>
#include <vector>

// The whole run of wireframe-render: options, the reference, then every
// model file, each read, checked, compared and drawn on its own, on as many
// threads as asked for, and reported in the order of the files.
class CsvWriter;
class HtmlReport;
class ParallelChecks;
class RenderOptions;
struct ModelSource;

class RenderCommand {
    Q_DECLARE_TR_FUNCTIONS(RenderCommand)

public:
    static constexpr int kClean = 0;
    static constexpr int kProblem = 1;
    static constexpr int kBadUsage = 2;

    // Progress goes to err only if errIsTerminal and there are more than
    // kFewFiles files.
    static constexpr int kFewFiles = 4;

    RenderCommand(std::ostream& out, std::ostream& err, bool errIsTerminal);

    // arguments[0] is the program name; returns the exit status.
    int Run(const QStringList& arguments);

private:
    int Fail(const QString& message);
    // The references and the roster the options name; false, and error
    // says why, when one cannot be read.
    static bool ReadCourse(const RenderOptions& options, std::optional<Variants>& references,
                           std::optional<Roster>& roster, QString& error);
    // Every file's result, in the order of the files, with the progress.
    std::vector<FileResult> CheckAll(ParallelChecks& parallel, const std::vector<ModelSource>& sources);
    // The rows to standard output, the gradebook and the report, then the
    // verdicts and the copies; returns the exit status. An output that
    // fails is said and left alone from then on.
    int WriteResults(const std::vector<FileResult>& results, const QString& csvName, CsvWriter* csv, HtmlReport* html);
    // For the report's header: the reference or the variants' folder.
    static QString ReferenceDescription(const RenderOptions& options);
    // An output that could not be written; no part of it is left.
    void CannotWrite(const QString& file);

    std::ostream& out_;
    std::ostream& err_;
    bool errIsTerminal_;
};
