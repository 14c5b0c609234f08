// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QtPlugin>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// What the window asks of Qt's printing and SVG modules: the interface of the
// plugin that brings them (QtOutputPlugin), which the window loads when a
// picture is first printed or saved as SVG (OutputPluginLoader), so that the
// program links neither library and start-up loads no printing
// (docs/startup.md).
class OutputPlugin {
public:
    // What became of a print job.
    struct PrintJob {
        enum class Outcome {
            Cancelled,
            // The dialog chose printing to a PDF file, which is the caller's
            // to write: Qt's printer would write straight into it and could
            // not tell a write that failed.
            ToFile,
            Printed,
            // The printer could not be opened, or did not take the page.
            NotStarted,
            NotFinished,
        };
        Outcome outcome = Outcome::Cancelled;
        // The file chosen, or the printer's name.
        QString where;
        // The paper as the dialog left it: size and orientation.
        QPageLayout layout;
    };

    virtual ~OutputPlugin() = default;

    // What paint draws onto a canvas of this size, one unit to a pixel, as
    // SVG; empty if it cannot be made.
    virtual QByteArray Svg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint) = 0;
    // Qt's print dialog over the printer, which it sets up as the user
    // chooses; false when the user cancels. Printing to a file proposes
    // pdfFile, without choosing printing to a file.
    virtual bool RunPrintDialog(QWidget* parent, QPrinter& printer, const QString& pdfFile) = 0;
    // One page on a printer of this layout that choose sets up (false: the
    // user cancelled), drawn by paint on the printer's page layout; a file
    // chosen is left to the caller.
    virtual PrintJob Print(const QPageLayout& layout, const QString& documentName,
                           const std::function<bool(QPrinter&)>& choose,
                           const std::function<void(QPainter&, const QPageLayout&)>& paint) = 0;
};

#define WIREFRAME_OUTPUT_PLUGIN_IID "org.wireframe_lab.OutputPlugin/2"
Q_DECLARE_INTERFACE(OutputPlugin, WIREFRAME_OUTPUT_PLUGIN_IID)
