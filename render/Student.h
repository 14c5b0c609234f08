// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelLine.h"

#include <QString>

#include <vector>

// Whose a model file is, and what it is judged against (Submissions).
struct Student {
    // The same for every file of one student, different for two students;
    // -1 before the files are assigned.
    int id = -1;
    // The roster's name, or the student's folder, or the file's name.
    QString name;
    // The variant's name, as the variants' folder has it; empty without.
    QString variant;
    // The reference the models are compared with; none without.
    const std::vector<ModelLine>* reference = nullptr;
    // Why the models cannot be judged ("unknown variant 7"); empty when
    // they can.
    QString notJudged;
};
