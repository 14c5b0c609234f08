// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureNames.h"

#include "LocalFileName.h"
#include "ModelFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace PictureNames {

namespace {

QString Key(const ModelSource& source)
{
    return source.PicturePath().toCaseFolded();
}

// The last folder of the group's name, as its pictures' folder is named
// (the current folder's own name for "."); none for standard input and the
// files in the current folder.
QString GroupFolderName(const QString& group)
{
    if (group.isEmpty())
        return {};
    const QString name = QFileInfo(QDir::cleanPath(QDir(group).absolutePath())).fileName();
    return LocalFileName::ForDisplay(name);
}

// The groups with a picture that a file of another group would take too.
QSet<QString> MeetingGroups(const std::vector<ModelSource>& sources)
{
    QHash<QString, QString> firstGroup;
    QSet<QString> meeting;
    for (const ModelSource& source : sources) {
        if (source.folderProblem)
            continue;
        const QString key = Key(source);
        const auto first = firstGroup.constFind(key);
        if (first == firstGroup.constEnd())
            firstGroup.insert(key, source.group);
        else if (*first != source.group)
            meeting << *first << source.group;
    }
    return meeting;
}

} // namespace

void Assign(std::vector<ModelSource>& sources)
{
    const QSet<QString> meeting = MeetingGroups(sources);
    for (ModelSource& source : sources) {
        if (source.folderProblem || !meeting.contains(source.group))
            continue;
        if (const QString name = GroupFolderName(source.group); !name.isEmpty())
            source.outputFolder = source.outputFolder.isEmpty() ? name : name + u'/' + source.outputFolder;
    }

    // What still meets, by the bytes of the model files' names.
    std::map<QString, std::vector<ModelSource*>> byKey;
    for (ModelSource& source : sources)
        if (!source.folderProblem)
            byKey[Key(source)].push_back(&source);
    QSet<QString> taken;
    for (const auto& [key, same] : byKey)
        taken << key;
    for (auto& [key, same] : byKey) {
        if (same.size() < 2)
            continue;
        std::sort(same.begin(), same.end(), [](const ModelSource* a, const ModelSource* b) {
            return LocalFileName::Encode(a->path) < LocalFileName::Encode(b->path);
        });
        int number = 2;
        for (std::size_t i = 1; i < same.size(); ++i) {
            const QString stem = same[i]->stem;
            do
                same[i]->stem = stem + u'~' + QString::number(number++);
            while (taken.contains(Key(*same[i])));
            taken << Key(*same[i]);
        }
    }
}

} // namespace PictureNames
