// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtOutputPlugin.h"

#include "SvgFile.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

QByteArray QtOutputPlugin::Svg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint)
{
    return SvgFile::Render(size, title, paint);
}

bool QtOutputPlugin::RunPrintDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    // One page: nothing to choose but the printer, its paper and the copies.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintCollateCopies);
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
    PrintJob job{true, false, printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()};
    QPainter painter;
    if (!painter.begin(&printer))
        return job;
    paint(painter, printer.pageLayout());
    job.printed = painter.end();
    return job;
}
