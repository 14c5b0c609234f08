// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelChecks.h"
#include "ModelFileReader.h"
#include "ProblemInText.h"
#include "SegmentComparison.h"
#include "Student.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What became of one model file: how the program's load step went, what the
// checks found, how it compares with the reference, and which pictures were
// and could not be written.
struct FileResult {
    Q_DECLARE_TR_FUNCTIONS(FileResult)

public:
    // The name for the report (LocalFileName::ForDisplay).
    QString file;
    // The student's folder, for the gradebook and the HTML report: the
    // folder it was found in below a searched folder, or the folder part of
    // the name it was given by.
    QString folder;
    ModelFileReport report;
    // The editor could not take the file in; the error the program shows,
    // after which it reads nothing. Also a folder that could not be
    // searched, or held no model file.
    std::optional<QString> unreadable;
    // A folder named on the command line that gave no model file (or could
    // not be searched), in place of its files.
    bool searchedFolder = false;
    std::vector<ModelWarning> warnings;
    // Only for a file that was read.
    std::optional<SegmentComparison> comparison;
    // The text the reader's problem is about, as the editor shows it.
    std::optional<ProblemInText> place;
    QStringList writeErrors;
    // The pictures of the three views that were written by this run,
    // relative to the output folder (with --html); one that could not be
    // written is not among them, and its reason is in writeErrors.
    QStringList views;
    // The small picture of the orthogonal drawing for the report, when it
    // was written, and its size in pixels.
    QString thumbnail;
    QSize thumbnailSize;

    Student student;
    // A student who handed in nothing: what their folder holds instead
    // ("only cube.docx"), or why there is no folder. The row has no file.
    std::optional<QString> notHandedIn;
    // The lines read, for the copies check.
    std::vector<ModelLine> lines;
    // The model's text with white space and the numbers N set aside
    // (Copies::NormalisedText); empty when the file could not be read.
    QString normalisedText;
    // The file's device and inode; 0 for standard input.
    quint64 device = 0;
    quint64 inode = 0;
    // Verdict::Judge fills these.
    bool passed = false;
    QString verdict;

    // Also an empty model, a model that does not match its reference, a
    // model that cannot be judged and a student who handed in nothing.
    bool HasProblem() const;
    // Compared, and a line missing or extra.
    bool DiffersFromReference() const;
    // The problems in words, on one line, each with the place in the file
    // where the text it is about begins; empty when there is none.
    QString ProblemText() const;
    // The same without the places, which the gradebook has columns for.
    QString ProblemMessages() const;
    // Where the text the reader's problem is about begins, as the editor
    // counts (the report's place is where the reader stopped, in bytes of
    // 8-bit text, and a group that breaks off at the end of the file may be
    // the fault of a text line far above it); 0 when there is none.
    int ProblemLine() const;
    int ProblemColumn() const;
    // The invisible characters in the place's excerpt in words, in
    // brackets: "(no-break space)"; empty when there are none.
    QString ExcerptNote() const;

    // "2 lines" in the report's language.
    static QString Lines(int count);

private:
    // With places or without.
    QString Problems(bool placed) const;
};
