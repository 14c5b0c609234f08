// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RenderCommand.h"

#include "CsvWriter.h"
#include "FileCheck.h"
#include "HtmlReport.h"
#include "LocalFileName.h"
#include "ModelFileList.h"
#include "ParallelChecks.h"
#include "PictureExport.h"
#include "Progress.h"
#include "RenderOptions.h"
#include "ReportWriter.h"
#include "WireframeModel.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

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

int RenderCommand::Fail(const QString& message)
{
    err_ << tr("wireframe-render: %1\nTry 'wireframe-render --help'.\n").arg(message).toStdString() << std::flush;
    return kBadUsage;
}

int RenderCommand::Run(const QStringList& arguments)
{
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

    const auto fromStandardInput =
        std::count_if(options->files.begin(), options->files.end(), &RenderOptions::IsStandardInput)
        + RenderOptions::IsStandardInput(options->reference);
    if (fromStandardInput > 1)
        return Fail(tr("standard input (-) can be read only once."));

    const std::vector<ModelSource> sources = ModelFileList::Find(options->files);
    QHash<QString, QString> pictureOwners;
    for (const ModelSource& source : sources) {
        if (source.folderProblem)
            continue;
        const QString picture = PictureExport::FileName(source.PicturePath(), options->view, QStringLiteral("png"));
        const auto owner = pictureOwners.constFind(picture);
        if (owner != pictureOwners.constEnd())
            return Fail(tr("%1 and %2 would both be drawn into %3.")
                            .arg(LocalFileName::ForDisplay(*owner), LocalFileName::ForDisplay(source.path), picture));
        pictureOwners.insert(picture, source.path);
    }

    std::optional<std::vector<ModelLine>> referenceLines;
    QString referenceName;
    if (!options->reference.isEmpty()) {
        WireframeModel reference;
        const FileResult loaded = FileCheck::Load(options->reference, reference);
        if (loaded.HasProblem())
            return Fail(tr("the reference %1 does not read cleanly: %2").arg(loaded.file, loaded.ProblemText()));
        referenceLines = SegmentComparison::LinesOf(reference, loaded.report.groupsRead);
        referenceName = loaded.file;
    }

    // Qt's file classes take names as text only.
    for (const QString* output : {&options->outputFolder, &options->csv}) {
        if (!LocalFileName::IsText(*output))
            return Fail(tr("cannot write to %1: the name is not valid UTF-8.").arg(LocalFileName::ForDisplay(*output)));
    }
    if (!QDir().mkpath(options->outputFolder))
        return Fail(tr("cannot create the output folder %1.").arg(options->outputFolder));
    // The folders of the pictures below it; one that cannot be made shows
    // as pictures that cannot be written.
    QSet<QString> pictureFolders;
    for (const ModelSource& source : sources)
        if (!source.folderProblem && !source.outputFolder.isEmpty() && !pictureFolders.contains(source.outputFolder)) {
            pictureFolders.insert(source.outputFolder);
            QDir(options->outputFolder).mkpath(source.outputFolder);
        }

    std::unique_ptr<CsvWriter> csv;
    if (!options->csv.isEmpty()) {
        csv = std::make_unique<CsvWriter>(options->csv, options->csvDelimiter);
        if (!csv->Open())
            return Fail(tr("cannot write %1: %2").arg(options->csv, csv->ErrorString()));
    }
    std::unique_ptr<HtmlReport> html;
    if (options->html) {
        html = std::make_unique<HtmlReport>(options->outputFolder, referenceName);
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
    settings.reference = referenceLines ? &*referenceLines : nullptr;
    const int threads = std::clamp(options->jobs > 0 ? options->jobs : QThread::idealThreadCount(), 1, total);
    std::vector<std::unique_ptr<FileCheck>> checks;
    for (int i = 0; i < threads; ++i)
        checks.push_back(std::make_unique<FileCheck>(settings));
    ParallelChecks parallel(std::move(checks), sources);

    ReportWriter report(out_);
    Progress progress(err_, errIsTerminal_ && total > kFewFiles);
    int status = kClean;
    for (int i = 0; i < total; ++i) {
        progress.Show(i + 1, total, LocalFileName::ForDisplay(sources[std::size_t(i)].path));
        const std::unique_ptr<FileResult> next = parallel.Next();
        const FileResult& result = *next;

        progress.Clear();
        report.Write(result);
        if (csv && !csv->Write(result)) {
            CannotWrite(options->csv);
            csv.reset();
            status = kProblem;
        }
        if (html && !html->Write(result)) {
            CannotWrite(html->Path());
            html.reset();
            status = kProblem;
        }
        if (result.HasProblem())
            status = kProblem;
    }
    progress.Clear();
    if (csv && !csv->Finish()) {
        CannotWrite(options->csv);
        status = kProblem;
    }
    if (html && !html->Finish()) {
        CannotWrite(html->Path());
        status = kProblem;
    }
    return status;
}
