// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RenderCommand.h"

#include "Copies.h"
#include "CsvWriter.h"
#include "EditorFile.h"
#include "FileCheck.h"
#include "FileReadError.h"
#include "HtmlReport.h"
#include "LocalFileName.h"
#include "ModelFileList.h"
#include "OutputFile.h"
#include "ParallelChecks.h"
#include "PictureExport.h"
#include "PictureNames.h"
#include "Progress.h"
#include "ReadFailure.h"
#include "RenderOptions.h"
#include "ReportWriter.h"
#include "Roster.h"
#include "StaleTemporaries.h"
#include "Submissions.h"
#include "VariantSheets.h"
#include "Variants.h"
#include "Verdict.h"
#include "WireframeModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

RenderCommand::RenderCommand(std::ostream& out, std::ostream& err, bool errIsTerminal)
    : out_(out),
      err_(err),
      errIsTerminal_(errIsTerminal)
{
}

void RenderCommand::CannotWrite(const QString& file)
{
    err_ << tr("wireframe-render: cannot write %1\n").arg(file).toStdString() << std::flush;
}

// Returns the status as well as printing, so that a caller can end the run with "return
// Fail(...)".
int RenderCommand::Fail(const QString& message)
{
    err_ << tr("wireframe-render: %1\nTry 'wireframe-render --help'.\n").arg(message).toStdString() << std::flush;
    return kBadUsage;
}

int RenderCommand::Run(const QStringList& arguments)
{
    int status = Execute(arguments);
    // What the streams still hold, and whether any of it was lost.
    out_.flush();
    // Must follow the flush: buffered text may fail only when it is really written.
    WatchStandardOutput();
    err_.flush();
    // The higher status wins: kClean (0) becomes kProblem (1), while kBadUsage (2) stays.
    if (outFailed_ || !err_)
        status = std::max(status, kProblem);
    return status;
}

void RenderCommand::WatchStandardOutput()
{
    // The flag makes the message appear once, though this is called after every row; a stream in
    // good state ends the call here.
    if (outFailed_ || out_)
        return;
    // Saved at once, since translating and printing below may change errno. For the same reason
    // callers check straight after writing.
    const int error = errno;
    outFailed_ = true;
    err_ << tr("wireframe-render: %1\n").arg(ReadFailure::CannotWrite(tr("standard output"), error)).toStdString()
         << std::flush;
}

// Files are compared by device and inode, not by name, so "a.csv", "./a.csv", a symbolic link and
// a hard link to one file all count as the same.
std::pair<QString, QString> RenderCommand::OutputThatIsAnInput(const QStringList& outputs, const QStringList& inputs)
{
    for (const QString& output : outputs) {
        struct stat written {};
        // An output that does not exist yet cannot be an input, and something like /dev/null loses
        // nothing by being written to; both are passed over.
        if (output.isEmpty() || ::stat(LocalFileName::Encode(output).constData(), &written) != 0
            || !S_ISREG(written.st_mode))
            continue;
        for (const QString& input : inputs) {
            struct stat read {};
            // "-" is left out because stat would look for a file of that name. An input that
            // cannot be examined is no match; reading it reports the error later.
            if (!input.isEmpty() && !RenderOptions::IsStandardInput(input)
                && ::stat(LocalFileName::Encode(input).constData(), &read) == 0 && read.st_dev == written.st_dev
                && read.st_ino == written.st_ino)
                return {output, input};
        }
    }
    return {};
}

void RenderCommand::MakePictureFolder(const QString& top, const QString& relative)
{
    QString path = top;
    // One level at a time from the top, because mkdir makes only the last folder of a path:
    // "group-a/ivanov" makes group-a, then group-a/ivanov.
    for (const QString& part : relative.split(u'/')) {
        path = QDir(path).filePath(part);
        const QByteArray local = QFile::encodeName(path);
        struct stat status {};
        // lstat examines the link itself where stat would follow it, and unlink removes the link
        // but leaves its target alone. The mkdir after it simply fails when the folder is already
        // there, which is the usual case, so its result is not looked at.
        if (::lstat(local.constData(), &status) == 0 && S_ISLNK(status.st_mode))
            ::unlink(local.constData());
        ::mkdir(local.constData(), 0777);
    }
}

void RenderCommand::RemoveStaleTemporaries(const RenderOptions& options, const QSet<QString>& pictureFolders,
                                           const QDateTime& started)
{
    // The part before the view is free, so numbered stems match too, such as cube~2-orto.png.
    const QRegularExpression pictures =
        OutputFile::TemporariesOf(QStringLiteral(".+-(?:orto|iso|dim|all|thumb)\\.(?:png|svg|pdf)"));
    const QDir top(options.outputFolder);
    // The output folder itself may also hold the report, so its pattern joins as an alternative,
    // but only when this run writes a report.
    StaleTemporaries::Remove(
        top.path(),
        QRegularExpression(pictures.pattern()
                           + (options.html ? u'|' + HtmlReport::Temporaries().pattern() : QString())),
        started);
    for (const QString& folder : pictureFolders)
        StaleTemporaries::Remove(top.filePath(folder), pictures, started);
    if (!options.csv.isEmpty()) {
        // The gradebook may lie outside the output folder, so its own folder is searched. Its name
        // is escaped to be taken literally: the dot in marks.csv matches a dot and nothing else.
        const QFileInfo csv(options.csv);
        StaleTemporaries::Remove(csv.path(), OutputFile::TemporariesOf(QRegularExpression::escape(csv.fileName())),
                                 started);
    }
}

// What can be refused by looking at the options and inputs is refused before the first folder is
// made, so a mistyped command leaves nothing behind. After that come the folders, the outputs, the
// checks and finally the rows.
int RenderCommand::Execute(const QStringList& arguments)
{
    const QDateTime started = QDateTime::currentDateTimeUtc();
    QString error;
    const std::optional<RenderOptions> options = RenderOptions::Parse(arguments, error);
    if (!options)
        return Fail(error);
    if (options->help) {
        out_ << RenderOptions::HelpText().toStdString() << std::flush;
        return kClean;
    }
    if (options->version) {
        out_ << RenderOptions::VersionText().toStdString() << '\n' << std::flush;
        return kClean;
    }
    if (!options->sheets.isEmpty())
        return WriteSheets(*options);

    // Each bool adds 0 or 1: "-" as a model file and as the roster makes 2, which is refused,
    // since the first reader would leave nothing for the second.
    const auto fromStandardInput =
        std::count_if(options->files.begin(), options->files.end(), &RenderOptions::IsStandardInput)
        + RenderOptions::IsStandardInput(options->reference) + RenderOptions::IsStandardInput(options->roster);
    if (fromStandardInput > 1)
        return Fail(tr("standard input (-) can be read only once."));

    std::optional<Variants> references;
    std::optional<Roster> roster;
    if (!ReadCourse(*options, references, roster, error))
        return Fail(error);
    std::vector<ModelSource> sources = ModelFileList::Find(options->files);
    QStringList rosterMessages;
    // The absent roster or references go in as null. The returned results belong to no source, so
    // they are kept apart until the checks are done.
    std::vector<FileResult> notHandedIn = Submissions::Assign(sources, options->files, roster ? &*roster : nullptr,
                                                              references ? &*references : nullptr, rosterMessages);
    for (const QString& message : rosterMessages)
        err_ << tr("wireframe-render: %1\n").arg(message).toStdString();
    err_ << std::flush;
    // Must come before the folders are made and the checks start, because it changes the sources'
    // outputFolder and stem.
    PictureNames::Assign(sources);

    // Qt's file classes take names as text only.
    for (const QString* output : {&options->outputFolder, &options->csv}) {
        if (!LocalFileName::IsText(*output))
            return Fail(tr("cannot write to %1: the name is not valid UTF-8.").arg(LocalFileName::ForDisplay(*output)));
    }
    // Options that were not given leave empty strings here and in outputs; OutputThatIsAnInput
    // skips them.
    QStringList inputs = {options->reference, options->roster};
    if (!options->variants.isEmpty()) {
        const QDir variants(options->variants);
        for (const QString& name : variants.entryList({QStringLiteral("*.txt")}, QDir::Files))
            inputs << variants.filePath(name);
    }
    for (const ModelSource& source : sources)
        if (!source.folderProblem)
            inputs << source.path;
    QStringList outputs = {options->csv};
    if (options->html)
        outputs << QDir(options->outputFolder).filePath(QStringLiteral("index.html"));
    if (const auto [output, input] = OutputThatIsAnInput(outputs, inputs); !output.isEmpty())
        return Fail(tr("%1 would be written over the input %2.")
                        .arg(LocalFileName::ForDisplay(output), LocalFileName::ForDisplay(input)));

    if (!QDir().mkpath(options->outputFolder))
        return Fail(tr("cannot create the output folder %1.").arg(options->outputFolder));
    // The folders of the pictures below it; one that cannot be made shows
    // as pictures that cannot be written.
    QSet<QString> pictureFolders;
    // Many sources can share a folder; the set has it made once and then tells
    // RemoveStaleTemporaries where to look.
    for (const ModelSource& source : sources)
        if (!source.folderProblem && !source.outputFolder.isEmpty() && !pictureFolders.contains(source.outputFolder)) {
            pictureFolders.insert(source.outputFolder);
            MakePictureFolder(options->outputFolder, source.outputFolder);
        }
    // Done before the gradebook and the report are opened, so this run has no temporaries of its
    // own yet.
    RemoveStaleTemporaries(*options, pictureFolders, started);

    // Opened before the models are checked, so that a name that cannot be written ends the run at
    // once and not after the long work.
    std::unique_ptr<CsvWriter> csv;
    if (!options->csv.isEmpty()) {
        csv = std::make_unique<CsvWriter>(options->csv, options->csvDelimiter);
        if (!csv->Open())
            return Fail(tr("cannot write %1: %2").arg(options->csv, csv->ErrorString()));
    }
    std::unique_ptr<HtmlReport> html;
    if (options->html) {
        html = std::make_unique<HtmlReport>(options->outputFolder, ReferenceDescription(*options));
        if (!html->Open())
            return Fail(tr("cannot write %1: %2").arg(html->Path(), html->ErrorString()));
    }

    const int total = int(sources.size());
    FileCheck::Settings settings;
    settings.outputFolder = options->outputFolder;
    settings.view = options->view;
    settings.svg = options->svg;
    settings.pdf = options->pdf;
    settings.views = options->html;
    settings.scale = options->scale;
    // No more threads than files: 8 jobs for 3 files give 3 threads. Without a positive job count
    // the processor decides. The inner max keeps the upper bound at 1 when there are no files, as
    // clamp needs a bound not below the lower one.
    const int threads =
        std::clamp(options->jobs > 0 ? options->jobs : QThread::idealThreadCount(), 1, std::max(total, 1));
    std::vector<std::unique_ptr<FileCheck>> checks;
    for (int i = 0; i < threads; ++i)
        checks.push_back(std::make_unique<FileCheck>(settings));
    ParallelChecks parallel(std::move(checks), sources);

    // Each student's verdict needs all their files, and the copies all the
    // students': the rows are written when every file is checked.
    std::vector<FileResult> results = CheckAll(parallel, sources);
    // Added before Judge, so that the verdicts cover them too; their rows come after those of the
    // files.
    std::move(notHandedIn.begin(), notHandedIn.end(), std::back_inserter(results));
    Verdict::Judge(results);
    return WriteResults(results, options->csv, csv.get(), html.get());
}

std::vector<FileResult> RenderCommand::CheckAll(ParallelChecks& parallel, const std::vector<ModelSource>& sources)
{
    const int total = int(sources.size());
    std::vector<FileResult> results;
    // With kFewFiles at 4, the line first appears for 5 files.
    Progress progress(err_, errIsTerminal_ && total > kFewFiles);
    for (int i = 0; i < total; ++i) {
        // Shown before the result is fetched, so the number is that of the file being waited for,
        // not of files finished.
        progress.Show(i + 1, total, LocalFileName::ForDisplay(sources[std::size_t(i)].path));
        // Next is called exactly once per source, and its result is used without a test for being
        // empty.
        results.push_back(std::move(*parallel.Next()));
    }
    progress.Clear();
    return results;
}

// The pointers are borrowed from Execute. Setting one to null here marks that output as given up:
// later rows and Finish skip it, and its failure is reported once. A failure of standard output is
// not in the returned status; Run adds it.
int RenderCommand::WriteResults(const std::vector<FileResult>& results, const QString& csvName, CsvWriter* csv,
                                HtmlReport* html)
{
    const std::vector<Copies::Group> copies = Copies::Find(results);
    ReportWriter report(out_);
    int status = kClean;
    for (const FileResult& result : results) {
        report.Write(result);
        WatchStandardOutput();
        if (csv && !csv->Write(result)) {
            CannotWrite(csvName);
            csv = nullptr;
            status = kProblem;
        }
        if (html && !html->Write(result)) {
            CannotWrite(html->Path());
            html = nullptr;
            status = kProblem;
        }
        // A file with a problem changes the status only; the remaining rows are still written.
        if (result.HasProblem())
            status = kProblem;
    }
    report.WriteStudents(Verdict::Students(results));
    report.WriteCopies(copies);
    // Finish can fail even when every row was accepted, so it has a check of its own.
    if (csv && !csv->Finish()) {
        CannotWrite(csvName);
        status = kProblem;
    }
    if (html) {
        // The copies have to be handed over before Finish completes the report.
        html->SetCopies(copies);
        if (!html->Finish()) {
            CannotWrite(html->Path());
            status = kProblem;
        }
    }
    return status;
}

int RenderCommand::WriteSheets(const RenderOptions& options)
{
    QString error;
    // The variants are read first, so a failure here leaves no new folder.
    const auto variants = VariantSheets::Find(options.variants, error);
    if (!variants)
        return Fail(error);
    if (!LocalFileName::IsText(options.sheets))
        return Fail(
            tr("cannot write to %1: the name is not valid UTF-8.").arg(LocalFileName::ForDisplay(options.sheets)));
    if (!QDir().mkpath(options.sheets))
        return Fail(tr("cannot create the output folder %1.").arg(options.sheets));
    return VariantSheets::Write(*variants, options.sheets, out_) ? kClean : kProblem;
}

bool RenderCommand::ReadCourse(const RenderOptions& options, std::optional<Variants>& references,
                               std::optional<Roster>& roster, QString& error)
{
    // A single reference takes precedence over a folder of variants; with neither, references
    // stays empty and that is no error.
    if (!options.reference.isEmpty())
        references = Variants::OneReference(options.reference, error);
    else if (!options.variants.isEmpty())
        references = Variants::Folder(options.variants, error);
    // Failure is told by the text, not by the empty optional, so error must be empty when this
    // method is called.
    if (!error.isEmpty())
        return false;
    if (options.roster.isEmpty())
        return true;
    QByteArray bytes;
    // Reading reports failure by an exception, which becomes a message here and goes no further.
    try {
        bytes = RenderOptions::IsStandardInput(options.roster)
                    ? EditorFile::ReadDescriptor(STDIN_FILENO, options.roster)
                    : EditorFile::Read(options.roster);
    } catch (const FileReadError& failure) {
        error = ReadFailure::OfFile(LocalFileName::ForDisplay(options.roster), failure);
        return false;
    }
    QString why;
    roster = Roster::Parse(bytes, why);
    if (!roster) {
        error = tr("the roster %1: %2").arg(LocalFileName::ForDisplay(options.roster), why);
        return false;
    }
    // Asked only with a folder of variants; with a single reference a roster without that column
    // will do.
    if (!options.variants.isEmpty() && !roster->hasVariants) {
        error = tr("the roster %1 has no column \"вариант\", which --variants needs.")
                    .arg(LocalFileName::ForDisplay(options.roster));
        return false;
    }
    return true;
}

// Looks at the options in the same order as ReadCourse, so the header names the reference really
// used; empty when there is none.
QString RenderCommand::ReferenceDescription(const RenderOptions& options)
{
    if (!options.reference.isEmpty())
        return LocalFileName::ForDisplay(options.reference);
    if (!options.variants.isEmpty())
        return tr("%1, one per variant").arg(LocalFileName::ForDisplay(options.variants));
    return {};
}
