// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Variants.h"

#include "FileCheck.h"
#include "LocalFileName.h"
#include "ModelFileList.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"

#include <QDir>

namespace {

// File names and roster names both pass through here, so "3.TXT" and "3" end at the same key. Only
// the last suffix goes: "3.txt.txt" becomes "3.txt".
QString WithoutTxt(const QString& name)
{
    return name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

} // namespace

std::optional<Variants::Reference> Variants::Load(const QString& file, QString& error)
{
    WireframeModel model;
    const FileResult loaded = FileCheck::Load(file, model);
    if (loaded.HasProblem()) {
        error = tr("the reference %1 does not read cleanly: %2").arg(loaded.file, loaded.ProblemText());
        return std::nullopt;
    }
    // The variant stays empty here: Folder fills it in afterwards, OneReference leaves it so.
    return Reference{loaded.file, QString(), SegmentComparison::LinesOf(model, loaded.report.groupsRead)};
}

std::optional<Variants> Variants::OneReference(const QString& file, QString& error)
{
    std::optional<Reference> reference = Load(file, error);
    if (!reference)
        return std::nullopt;
    Variants variants;
    variants.common_ = std::move(reference);
    return variants;
}

std::optional<Variants> Variants::Folder(const QString& folder, QString& error)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        error = tr("the variants' folder %1 does not exist.").arg(LocalFileName::ForDisplay(folder));
        return std::nullopt;
    }
    Variants variants;
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        if (!ModelFileList::IsModelFileName(LocalFileName::Encode(info.fileName())))
            continue;
        // One file that fails ends the search: the references read so far are dropped, and error
        // keeps what Load wrote.
        std::optional<Reference> reference = Load(info.filePath(), error);
        if (!reference)
            return std::nullopt;
        reference->variant = LocalFileName::ForDisplay(WithoutTxt(info.fileName()));
        // std::move is only a cast, so toLower() still reads the name: its result is a temporary
        // made before emplace moves the reference into the map.
        variants.references_.emplace(reference->variant.toLower(), std::move(*reference));
    }
    if (variants.references_.empty()) {
        error = tr("the variants' folder %1 holds no model files (*.txt).").arg(LocalFileName::ForDisplay(folder));
        return std::nullopt;
    }
    return variants;
}

const Variants::Reference* Variants::Common() const
{
    // Points into this object, so it must not outlive it; null after Folder.
    return common_ ? &*common_ : nullptr;
}

const Variants::Reference* Variants::Find(const QString& variant) const
{
    // Trimming comes first, or a trailing blank would hide the suffix: " 3.TXT " becomes "3.TXT",
    // then "3".
    const auto found = references_.find(WithoutTxt(variant.trimmed()).toLower());
    return found == references_.end() ? nullptr : &found->second;
}
