// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RenderOptions.h"

#include <QDate>
#include <QDir>
#include <QString>
#include <QStringList>

class SegmentComparison;
struct WireframeModel;

// Writes a model's printed page, the page the window prints, as
// NAME-VIEW.pdf into the output folder: one page for a view, a page for
// each view for "all".
class PdfExport {
public:
    PdfExport(const QString& folder, RenderOptions::View view, QDate date);

    // picture is the pictures' name without view and suffix, as
    // PictureExport::Write takes it. Returns what could not be written, in
    // words.
    QStringList Write(const QString& modelFile, const QString& picture, const WireframeModel& model,
                      const SegmentComparison* comparison) const;

private:
    QDir folder_;
    RenderOptions::View view_;
    QDate date_;
};
