// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OutputPlugin.h"

#include <QObject>

// The window's printing and SVG, over Qt's modules for them; loaded by
// OutputPluginLoader::Get() when first needed.
class QtOutputPlugin : public QObject, public OutputPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WIREFRAME_OUTPUT_PLUGIN_IID)
    Q_INTERFACES(OutputPlugin)

public:
    QByteArray Svg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint) override;
    bool RunPrintDialog(QWidget* parent, QPrinter& printer, const QString& pdfFile) override;
    PrintJob Print(const QPageLayout& layout, const QString& documentName, const std::function<bool(QPrinter&)>& choose,
                   const std::function<void(QPainter&, const QPageLayout&)>& paint) override;
};
