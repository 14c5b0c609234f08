// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileCheck.h"

#include "CommandError.h"
#include "Copies.h"
#include "EditorFile.h"
#include "FileReadError.h"
#include "LocalFileName.h"
#include "ModelChecks.h"
#include "ModelFileList.h"
#include "ModelFileLoad.h"
#include "PictureFile.h"
#include "ReadFailure.h"
#include "Thumbnail.h"
#include "WireframeModel.h"

#include <QDir>

#include <array>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns one model source into a FileResult. Load reads the bytes and parses them into a model;
// Check then compares the model with the student's reference and writes the pictures, the PDF and
// the thumbnail as the settings ask. A failed read ends the work early with unreadable set, while
// failed writes are gathered in writeErrors and the remaining outputs are still tried. The
// exporters for the single views are made in the order of kViews, so one index serves both lists.
constexpr std::array kViews = {RenderOptions::View::Orto, RenderOptions::View::Iso, RenderOptions::View::Dim};

} // namespace

FileCheck::FileCheck(const Settings& settings)
    : settings_(settings),
      renderer_(settings.scale),
      exporter_(renderer_, settings.outputFolder, settings.view, settings.svg),
      pdfExport_(settings.outputFolder, settings.view, QDate::currentDate())
{
    // Without settings.views the list stays empty. These exporters get false where the main one
    // gets settings.svg.
    if (settings.views)
        for (const RenderOptions::View view : kViews)
            viewExporters_.push_back(std::make_unique<PictureExport>(renderer_, settings.outputFolder, view, false));
}

FileResult FileCheck::Load(const QString& file, WireframeModel& model)
{
    FileResult result;
    result.file = LocalFileName::ForDisplay(file);
    QByteArray bytes;
    try {
        bytes = RenderOptions::IsStandardInput(file) ? EditorFile::ReadDescriptor(STDIN_FILENO, file)
                                                     : EditorFile::Read(file);
    } catch (const FileReadError& error) {
        // Both failures return a result with only the name and the reason, so the report, the
        // lines and the text must not be taken as read.
        result.unreadable = ReadFailure::OfFile(result.file, error);
        return result;
    }
    ModelFileLoad loaded;
    try {
        loaded = ModelFileLoad::OfBytes(bytes, model);
    } catch (const CommandError&) {
        result.unreadable = ReadFailure::TooLarge();
        return result;
    }
    result.report = loaded.report;
    result.place = loaded.problem;
    result.warnings = ModelChecks::Check(loaded.text.text, result.report);
    // Takes the lines from the model up to the number of groups read, so a file that breaks off at
    // an error still gives the lines before it.
    result.lines = SegmentComparison::LinesOf(model, result.report.groupsRead);
    result.normalisedText = Copies::NormalisedText(loaded.text.text);
    struct stat status {};
    // stat follows symbolic links, so a link and its target get the same device and inode, which
    // Copies compares. Standard input has no path to look up; if stat fails, the identity is left
    // unset and the check goes on.
    if (!RenderOptions::IsStandardInput(file) && stat(LocalFileName::Encode(file).constData(), &status) == 0) {
        result.device = quint64(status.st_dev);
        result.inode = quint64(status.st_ino);
    }
    return result;
}

FileResult FileCheck::Check(const ModelSource& source)
{
    // A problem with the folder leaves no model to load, so the result only carries the problem
    // and whose folder it is.
    if (source.folderProblem) {
        FileResult result;
        result.file = LocalFileName::ForDisplay(source.path);
        result.folder = source.folder;
        result.student = source.student;
        result.unreadable = *source.folderProblem;
        result.searchedFolder = true;
        return result;
    }
    WireframeModel model;
    FileResult result = Load(source.path, model);
    result.folder = source.folder;
    result.student = source.student;
    if (result.unreadable)
        return result;
    if (source.student.reference)
        result.comparison.emplace(result.lines, *source.student.reference);
    // Null when the student has no reference. It points into result, so the comparison must stay
    // in place until the pictures are done.
    const SegmentComparison* comparison = result.comparison ? &*result.comparison : nullptr;
    const QString picture = source.PicturePath();
    // Written first, because the loop over the views below reuses its outcome for the view that
    // was asked for.
    const PictureExport::Outcome asked = exporter_.Write(picture, model, comparison);
    result.writeErrors = asked.errors;
    if (settings_.pdf)
        result.writeErrors += pdfExport_.Write(source.path, source.student, picture, model, comparison);
    if (!settings_.views)
        return result;
    // The report shows only what this run wrote: a picture of an earlier
    // run left under the name is not this model's.
    for (std::size_t i = 0; i < viewExporters_.size(); ++i) {
        // Holds for the asked view only; for another view it is replaced by that exporter's own
        // outcome. If Iso was asked for, Orto and Dim are written here and Iso is just listed.
        bool written = asked.pngWritten;
        // The view asked for is there already.
        if (kViews[i] != settings_.view) {
            const PictureExport::Outcome view = viewExporters_[i]->Write(picture, model, comparison);
            result.writeErrors << view.errors;
            written = view.pngWritten;
        }
        if (written)
            result.views << PictureExport::FileName(picture, kViews[i], QStringLiteral("png"));
    }
    // The thumbnail shows the orthogonal view, whatever view was asked for. The extent is worked
    // out with the same comparison and size as the rendering, so that the cut fits the picture.
    const QRect extent = Thumbnail::Extent(model, ViewKind::Orthogonal, comparison, renderer_.Size());
    const QImage thumbnail = Thumbnail::Of(renderer_.Render(model, ViewKind::Orthogonal, comparison), extent);
    const QString thumbnailFile = Thumbnail::FileName(picture);
    const QString thumbnailPath = QDir(settings_.outputFolder).filePath(thumbnailFile);
    if (const PictureFile::Written written = PictureFile::WritePng(thumbnail, thumbnailPath); written) {
        // The name and size are set only after a successful write, so the result never names a
        // thumbnail that this run failed to write.
        result.thumbnail = thumbnailFile;
        result.thumbnailSize = thumbnail.size();
    } else {
        result.writeErrors << ReadFailure::CannotWrite(thumbnailPath, written.error);
    }
    return result;
}
