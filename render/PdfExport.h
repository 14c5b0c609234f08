// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RenderOptions.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QString>
#include <QStringList>

class SegmentComparison;
struct Student;
struct WireframeModel;

// Writes a model's printed page, the page the window prints, as
// NAME-VIEW.pdf into the output folder: one page for a view, a page for
// each view for "all". The caption says whose it is: the student (the
// roster's name or the folder) and the variant before the file's name.
class PdfExport {
    Q_DECLARE_TR_FUNCTIONS(PdfExport)

public:
    PdfExport(const QString& folder, RenderOptions::View view, QDate date);

    // picture is the pictures' name without view and suffix, as
    // PictureExport::Write takes it. Returns what could not be written, in
    // words.
    QStringList Write(const QString& modelFile, const Student& student, const QString& picture,
                      const WireframeModel& model, const SegmentComparison* comparison) const;

    // "Иванов · вариант 3 · cube.txt — Ортогональные проекции — 07.03.2025"
    static QString Caption(const QString& modelFile, const Student& student, const QString& viewName, QDate date);

private:
    QDir folder_;
    RenderOptions::View view_;
    QDate date_;
};
