// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfExport.h"

#include "LocalFileName.h"
#include "ReadFailure.h"

#include "ComparisonPicture.h"
#include "DrawingAreaLook.h"
#include "PictureExport.h"
#include "PictureFile.h"
#include "PrintedPage.h"
#include "Projection.h"
#include "Student.h"
#include "StudentPicture.h"
#include "WireframeModel.h"

#include <QFileInfo>

#include <vector>

// Turns one model into printed pages, one for each view chosen, and hands them over together to be
// written as a single PDF. A page carries functions that draw on a given surface, not finished
// pictures. The date is fixed at construction, so that every page from one object shows the same
// one.
PdfExport::PdfExport(const QString& folder, RenderOptions::View view, QDate date)
    : folder_(folder),
      view_(view),
      date_(date)
{
}

QString PdfExport::Caption(const QString& modelFile, const Student& student, const QString& viewName, QDate date)
{
    // Only parts that hold something are joined, so that a missing name or variant leaves no stray
    // separator.
    QStringList parts;
    // A file named on its own is its own student: its name says it already.
    if (!student.name.isEmpty() && student.name != LocalFileName::ForDisplay(modelFile))
        parts << student.name;
    if (!student.variant.isEmpty())
        parts << tr("variant %1").arg(student.variant);
    parts << PrintedPage::Caption(modelFile, viewName, date);
    return parts.join(QStringLiteral(" \u00b7 "));
}

QStringList PdfExport::Write(const QString& modelFile, const Student& student, const QString& picture,
                             const WireframeModel& model, const SegmentComparison* comparison) const
{
    std::vector<PrintedPage::Content> pages;
    for (const ViewKind view : PictureExport::ViewsOf(view_)) {
        // A copy for each page, because the drawing takes its view from the model.
        WireframeModel shown = model;
        shown.viewKind = static_cast<int>(view);
        // The function holds its own copy of shown, which ends with this turn of the loop, before
        // the pages are written; comparison stays a pointer and has to outlive the write.
        PrintedPage::Content page{
            [shown, comparison](DrawingSurface& surface) { DrawStudentLines(surface, shown, comparison); },
            DrawingAreaLook::kStartSize, QPoint(model.originX, model.originY),
            Caption(modelFile, student, QString::fromUtf8(ViewCaption(view)), date_),
            QString::fromStdString(MakeProjection(shown)->Title())};
        if (comparison) {
            page.legend = [comparison](DrawingSurface& surface) { DrawStudentLegend(surface, *comparison); };
            page.legendSize = QSize(kComparisonLegendWidth, kComparisonLegendHeight);
        }
        pages.push_back(page);
    }
    const QString path = folder_.filePath(PictureExport::FileName(picture, view_, QStringLiteral("pdf")));
    // The title is the file's name without its folders. An empty list returned means that the PDF
    // was written.
    if (const PictureFile::Written written = PictureFile::WritePdf(path, QFileInfo(modelFile).fileName(), pages);
        !written)
        return {ReadFailure::CannotWrite(path, written.error)};
    return {};
}
