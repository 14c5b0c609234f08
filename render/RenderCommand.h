// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileResult.h"
#include "Roster.h"
#include "Variants.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>
#include <utility>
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
    int Execute(const QStringList& arguments);
    // --sheets: the variants' sheets and the answers, and nothing else.
    int WriteSheets(const RenderOptions& options);
    int Fail(const QString& message);
    // Says once that standard output took no more, and why.
    void WatchStandardOutput();
    // The first output that is the same file as one of the inputs, and
    // that input; nothing when none is.
    static std::pair<QString, QString> OutputThatIsAnInput(const QStringList& outputs, const QStringList& inputs);
    // A folder of pictures below the output folder, relative, made where it
    // is missing. A symbolic link planted in its place (or in that of a
    // folder above it) is replaced by a folder: the pictures never go
    // through it into a folder elsewhere. One that cannot be made shows as
    // pictures that cannot be written.
    static void MakePictureFolder(const QString& top, const QString& relative);
    // What a run ended half way left in the folders of this one's outputs.
    static void RemoveStaleTemporaries(const RenderOptions& options, const QSet<QString>& pictureFolders,
                                       const QDateTime& started);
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
    bool outFailed_ = false;
};
