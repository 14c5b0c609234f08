// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>

class QPageLayout;
class QPainter;
class QPrinter;
class QWidget;

// What the window asks of Qt's printing and SVG modules. They come with this
// plugin (output/), loaded when a picture is first printed or saved as SVG:
// the program links neither library, and start-up loads no printing.
class OutputPlugin {
public:
    // What became of a print job: whether a printer was chosen, and then
    // whether the page went to it, named by where.
    struct PrintJob {
        bool chosen = false;
        bool printed = false;
        QString where;
    };

    virtual ~OutputPlugin() = default;

    // What paint draws onto a canvas of this size, one unit to a pixel, as
    // SVG; empty if it cannot be made.
    virtual QByteArray Svg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint) = 0;
    // Qt's print dialog over the printer, which it sets up as the user
    // chooses; false when the user cancels.
    virtual bool RunPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // One page on a printer of this layout that choose sets up (false: the
    // user cancelled), drawn by paint on the printer's page layout.
    virtual PrintJob Print(const QPageLayout& layout, const QString& documentName,
                           const std::function<bool(QPrinter&)>& choose,
                           const std::function<void(QPainter&, const QPageLayout&)>& paint) = 0;

    // The plugin, loaded on first use from the program's plugin folder;
    // throws CommandError when it cannot be loaded.
    static OutputPlugin& Get();
    // The plugin from the first of these folders that holds it.
    static OutputPlugin& LoadFrom(const QStringList& folders);
};

#define WIREFRAME_OUTPUT_PLUGIN_IID "org.wireframe_lab.OutputPlugin/1"
Q_DECLARE_INTERFACE(OutputPlugin, WIREFRAME_OUTPUT_PLUGIN_IID)
