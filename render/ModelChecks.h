// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelFileScanner.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

struct ModelFileReport;
struct RemarkInText;

// Something a teacher wants to know about a model although the program draws
// it without complaint, with the place in the file it points at.
struct ModelWarning {
    ModelFileScanner::Position where;
    QString text;

    bool operator==(const ModelWarning&) const = default;
};

class ModelChecks {
    Q_DECLARE_TR_FUNCTIONS(ModelChecks)

public:
    // The remarks the window lists under the editor (FindRemarksInText on
    // the text the editor holds): text lines with other than seven numbers,
    // coordinates outside 0..100, segments of zero length, the same segment
    // twice (either way round) and content past the 50th line unless the
    // reader's problem says so, each at its line and column as the editor
    // counts them. An empty model is a problem (FileResult), not a warning.
    static std::vector<ModelWarning> Check(const QString& editorText, const ModelFileReport& report);

    // A remark's words in the report's language.
    static QString Text(const RemarkInText& remark);

    // The report read no line and found nothing wrong.
    static bool IsEmptyModel(const ModelFileReport& report);
    // "empty model", the problem's text.
    static QString EmptyModel();
};
