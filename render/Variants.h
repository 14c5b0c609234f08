// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelLine.h"

#include <QCoreApplication>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// The teacher's reference models: one for everybody (--reference), or a
// folder with one per variant (--variants), each a model file (*.txt) named
// after its variant: 1.txt, 2.txt or any names.
class Variants {
    Q_DECLARE_TR_FUNCTIONS(Variants)

public:
    struct Reference {
        // The name as shown.
        QString file;
        // The variant's name, the file's name without .txt; empty for the
        // one reference.
        QString variant;
        std::vector<ModelLine> lines;
    };

    // Every reference must read cleanly; otherwise nothing, and error says
    // why.
    static std::optional<Variants> OneReference(const QString& file, QString& error);
    static std::optional<Variants> Folder(const QString& folder, QString& error);

    // The one reference, if that is what was given.
    const Reference* Common() const;
    // A variant as a roster names it: "3", "3.txt" (.txt in any case);
    // nullptr when there is no such file.
    const Reference* Find(const QString& variant) const;

private:
    static std::optional<Reference> Load(const QString& file, QString& error);

    // By the variant's name in lower case.
    std::map<QString, Reference> references_;
    std::optional<Reference> common_;
};
