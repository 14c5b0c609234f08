#include "RenderCommand.h"

#include "CsvWriter.h"
#include "EditorFile.h"
#include "ErrorMessage.h"
#include "LocalFileName.h"
#include "ModelChecks.h"
#include "PdfExport.h"
#include "PictureExport.h"
#include "PictureRenderer.h"
#include "Progress.h"
#include "RenderOptions.h"
#include "ReportWriter.h"
#include "WireframeModel.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include <unistd.h>

RenderCommand::RenderCommand(std::ostream& out, std::ostream& err, bool errIsTerminal)
    : out_(out),
      err_(err),
      errIsTerminal_(errIsTerminal)
{
}

void RenderCommand::CannotWrite(const QString& file)
{
    err_ << "wireframe-render: cannot write " << file.toStdString() << '\n' << std::flush;
}

int RenderCommand::Fail(const QString& message)
{
    err_ << "wireframe-render: " << message.toStdString() << "\nTry 'wireframe-render --help'.\n" << std::flush;
    return kBadUsage;
}

FileResult RenderCommand::Load(const QString& file, WireframeModel& model)
{
    FileResult result;
    result.file = LocalFileName::ForDisplay(file);
    QByteArray bytes;
    try {
        bytes = RenderOptions::IsStandardInput(file) ? EditorFile::ReadDescriptor(STDIN_FILENO, file)
                                                     : EditorFile::Read(file);
        (void)EditorFile::Decode(bytes);
    } catch (const std::exception& error) {
        result.unreadable = ErrorMessageForDisplay(QString::fromStdString(error.what()));
        return result;
    }
    result.report = ReadModelText(model, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return result;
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

    const auto fromStandardInput =
        std::count_if(options->files.begin(), options->files.end(), &RenderOptions::IsStandardInput)
        + RenderOptions::IsStandardInput(options->reference);
    if (fromStandardInput > 1)
        return Fail(QStringLiteral("standard input (-) can be read only once."));

    QHash<QString, QString> pictureOwners;
    for (const QString& file : options->files) {
        const QString picture =
            PictureExport::FileName(PictureExport::Stem(file), options->view, QStringLiteral("png"));
        const auto owner = pictureOwners.constFind(picture);
        if (owner != pictureOwners.constEnd())
            return Fail(QStringLiteral("%1 and %2 would both be drawn into %3.")
                            .arg(LocalFileName::ForDisplay(*owner), LocalFileName::ForDisplay(file), picture));
        pictureOwners.insert(picture, file);
    }

    std::optional<std::vector<ModelLine>> referenceLines;
    if (!options->reference.isEmpty()) {
        WireframeModel reference;
        const FileResult loaded = Load(options->reference, reference);
        if (loaded.HasProblem())
            return Fail(
                QStringLiteral("the reference %1 does not read cleanly: %2").arg(loaded.file, loaded.ProblemText()));
        referenceLines = SegmentComparison::LinesOf(reference, loaded.report.groupsRead);
    }

    // Qt's file classes take names as text only.
    for (const QString* output : {&options->outputFolder, &options->csv}) {
        if (!LocalFileName::IsText(*output))
            return Fail(QStringLiteral("cannot write to %1: the name is not valid UTF-8.")
                            .arg(LocalFileName::ForDisplay(*output)));
    }
    if (!QDir().mkpath(options->outputFolder))
        return Fail(QStringLiteral("cannot create the output folder %1.").arg(options->outputFolder));

    std::unique_ptr<CsvWriter> csv;
    if (!options->csv.isEmpty()) {
        csv = std::make_unique<CsvWriter>(options->csv);
        if (!csv->Open())
            return Fail(QStringLiteral("cannot write %1: %2").arg(options->csv, csv->ErrorString()));
    }

    PictureRenderer renderer;
    PictureExport exporter(renderer, options->outputFolder, options->view, options->svg);
    const PdfExport pdfExport(options->outputFolder, options->view, QDate::currentDate());
    ReportWriter report(out_);
    const int total = int(options->files.size());
    Progress progress(err_, errIsTerminal_ && total > kFewFiles);

    int status = kClean;
    for (int i = 0; i < total; ++i) {
        const QString& file = options->files[i];
        progress.Show(i + 1, total, LocalFileName::ForDisplay(file));

        WireframeModel model;
        FileResult result = Load(file, model);
        if (!result.unreadable) {
            result.warnings = CheckModel(model, result.report);
            if (referenceLines)
                result.comparison.emplace(SegmentComparison::LinesOf(model, result.report.groupsRead), *referenceLines);
            result.writeErrors =
                exporter.Write(PictureExport::Stem(file), model, result.comparison ? &*result.comparison : nullptr);
            if (options->pdf)
                result.writeErrors += pdfExport.Write(file, model, result.comparison ? &*result.comparison : nullptr);
        }

        progress.Clear();
        report.Write(result);
        if (csv && !csv->Write(result)) {
            CannotWrite(options->csv);
            csv.reset();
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
    return status;
}
