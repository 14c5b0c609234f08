// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelFileScanner.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

struct ModelFileReport;
struct WireframeModel;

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
    // Segments of zero length, the same segment twice (either way round),
    // content past the 50th line, and a file that read cleanly without a
    // single line (an empty model), each at the place the report gives for
    // it.
    static std::vector<ModelWarning> Check(const WireframeModel& model, const ModelFileReport& report);

    // The report read no line and found nothing wrong.
    static bool IsEmptyModel(const ModelFileReport& report);
    // "empty model", the warning's text.
    static QString EmptyModel();
};
