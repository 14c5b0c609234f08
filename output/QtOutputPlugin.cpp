// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtOutputPlugin.h"

#include "SvgFile.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

QByteArray QtOutputPlugin::Svg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint)
{
    return SvgFile::Render(size, title, paint);
}

bool QtOutputPlugin::RunPrintDialog(QWidget* parent, QPrinter& printer, const QString& pdfFile)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    // One page: nothing to choose but the printer, its paper and the copies.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintCollateCopies);
    // The dialog proposes the working folder for printing to a file. The
    // printer's own output file would choose printing to a file as well, so
    // only the dialog's field for it is filled in.
    if (printer.outputFileName().isEmpty())
        if (auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            fileName->setText(QDir::toNativeSeparators(pdfFile));
    return dialog.exec() == QDialog::Accepted;
}

OutputPlugin::PrintJob QtOutputPlugin::Print(const QPageLayout& layout, const QString& documentName,
                                             const std::function<bool(QPrinter&)>& choose,
                                             const std::function<void(QPainter&, const QPageLayout&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    printer.setDocName(documentName);
    if (!choose(printer))
        return {};
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return {PrintJob::Outcome::ToFile, printer.outputFileName(), printer.pageLayout()};
    PrintJob job{PrintJob::Outcome::NotStarted, printer.printerName(), printer.pageLayout()};
    QPainter painter;
    if (!painter.begin(&printer))
        return job;
    paint(painter, printer.pageLayout());
    const bool ended = painter.end();
    job.outcome = ended && printer.printerState() != QPrinter::Error ? PrintJob::Outcome::Printed
                                                                     : PrintJob::Outcome::NotFinished;
    return job;
}
