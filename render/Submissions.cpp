// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Submissions.h"

#include "LocalFileName.h"
#include "ModelFileList.h"
#include "RenderOptions.h"
#include "Roster.h"
#include "Variants.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The most names a folder's contents are given by.
constexpr int kNamesShown = 3;

// A folder below a searched one, named as the run names the pictures'
// folders.
struct Folder {
    QByteArray path;
    QString relative;
    int depth = 0;
    bool modelsHere = false;
    bool modelsBelow = false;
    // The run says why it cannot search one that is not.
    bool readable = true;
};

struct Entry {
    QByteArray name;
    bool folder = false;
};

std::vector<Entry> Entries(const QByteArray& folder, bool* readable = nullptr)
{
    std::vector<Entry> entries;
    DIR* dir = opendir(folder.constData());
    if (readable)
        *readable = dir != nullptr;
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        struct stat status {};
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entries.push_back({name, S_ISDIR(status.st_mode)});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

QByteArray Joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString Joined(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + u'/' + name;
}

QString Shown(const QByteArray& name)
{
    return LocalFileName::ForDisplay(LocalFileName::Decode(name));
}

// Returns whether the folder or one below it holds a model file.
bool Walk(const QByteArray& path, const QString& relative, int depth, std::vector<Folder>& folders)
{
    const std::size_t index = folders.size();
    folders.push_back({path, relative, depth, false, false, true});
    bool below = false;
    bool readable = true;
    const std::vector<Entry> entries = Entries(path, &readable);
    folders[index].readable = readable;
    for (const Entry& entry : entries) {
        if (entry.folder)
            below = Walk(Joined(path, entry.name), Joined(relative, Shown(entry.name)), depth + 1, folders) || below;
        else if (ModelFileList::IsModelFileName(entry.name))
            folders[index].modelsHere = true;
    }
    folders[index].modelsBelow = below || folders[index].modelsHere;
    return folders[index].modelsBelow;
}

// The depth where most folders with model files are, 1 when there is none.
int StudentDepth(const std::vector<Folder>& folders)
{
    std::map<int, int> counts;
    for (const Folder& folder : folders)
        if (folder.depth > 0 && folder.modelsHere)
            ++counts[folder.depth];
    int depth = 1;
    int most = 0;
    for (const auto& [d, count] : counts)
        if (count > most) {
            depth = d;
            most = count;
        }
    return depth;
}

bool IsIn(const QString& folder, const QString& studentFolder)
{
    return folder == studentFolder || folder.startsWith(studentFolder + u'/');
}

// The folder a roster row means: the one of its name below a searched
// folder, or else the only one whose name ends with it (a roster that says
// ivanov for group1/ivanov when the whole class is searched). Empty when
// there is none or more than one; the ones it could be in candidates.
QString RosterFolder(const QString& folder, const std::vector<Folder>& folders, QStringList& candidates)
{
    for (const Folder& f : folders)
        if (f.depth > 0 && f.relative == folder)
            return folder;
    for (const Folder& f : folders)
        if (f.relative.endsWith(u'/' + folder))
            candidates << f.relative;
    return candidates.size() == 1 ? candidates.front() : QString();
}

// Two students of one folder name in two groups (a/group1/ivanov and
// b/group2/ivanov) are told apart by their group's folder as it was named.
void KeepNamesApart(std::vector<ModelSource>& sources)
{
    std::map<QString, std::set<int>> idsOfName;
    for (const ModelSource& source : sources)
        idsOfName[source.student.name].insert(source.student.id);
    for (ModelSource& source : sources) {
        // The group as it was named: 2025/group1 and 2026/group1 differ
        // where their last folders do not.
        const QString group = LocalFileName::ForDisplay(QDir::cleanPath(source.group));
        if (idsOfName[source.student.name].size() > 1 && !group.isEmpty() && group != u'.')
            source.student.name = group + u'/' + source.student.name;
    }
}

FileResult NotHandedIn(const QString& folder, const Student& student, const QString& what)
{
    FileResult row;
    row.folder = folder;
    row.student = student;
    row.notHandedIn = what;
    return row;
}

} // namespace

QString Submissions::Contents(const QByteArray& folder)
{
    QStringList names;
    for (const Entry& entry : Entries(folder))
        names << Shown(entry.name) + (entry.folder ? QStringLiteral("/") : QString());
    if (names.isEmpty())
        return tr("empty folder");
    if (names.size() <= kNamesShown)
        return tr("only %1").arg(names.join(QStringLiteral(", ")));
    return tr("only %1 and %n more", nullptr, int(names.size() - kNamesShown))
        .arg(names.mid(0, kNamesShown).join(QStringLiteral(", ")));
}

std::vector<FileResult> Submissions::Assign(std::vector<ModelSource>& sources, const QStringList& arguments,
                                            const Roster* roster, const Variants* variants, QStringList& messages)
{
    std::vector<Folder> folders;
    for (const QString& argument : arguments) {
        const QByteArray local = LocalFileName::Encode(argument);
        struct stat status {};
        if (!RenderOptions::IsStandardInput(argument) && stat(local.constData(), &status) == 0
            && S_ISDIR(status.st_mode))
            Walk(local, QString(), 0, folders);
    }
    const Variants::Reference* common = variants ? variants->Common() : nullptr;
    const auto withReference = [&](Student& student, const QString& variant) {
        if (common) {
            student.reference = &common->lines;
            return;
        }
        if (!variants)
            return;
        if (const Variants::Reference* reference = variants->Find(variant)) {
            student.variant = reference->variant;
            student.reference = &reference->lines;
        } else {
            student.variant = variant;
            student.notJudged = variant.isEmpty() ? tr("no variant given") : tr("unknown variant %1").arg(variant);
        }
    };

    std::vector<FileResult> missing;
    std::vector<bool> assigned(sources.size(), false);
    int nextId = 0;
    if (roster) {
        // The roster row that named each folder first.
        std::map<QString, int> rowOfFolder;
        for (const Roster::Row& line : roster->students) {
            Student student;
            student.id = nextId++;
            student.name = line.name;
            withReference(student, line.variant);
            if (!student.notJudged.isEmpty())
                messages << tr("roster row %1 (%2): %3.").arg(line.row).arg(line.name, student.notJudged);
            QStringList candidates;
            const QString folderName =
                line.folder.isEmpty() ? QString() : RosterFolder(line.folder, folders, candidates);
            bool any = false;
            for (std::size_t i = 0; i < sources.size(); ++i)
                if (!assigned[i] && !folderName.isEmpty() && IsIn(sources[i].folder, folderName)) {
                    sources[i].student = student;
                    assigned[i] = true;
                    any = true;
                }
            if (any) {
                rowOfFolder.try_emplace(folderName, line.row);
                continue;
            }
            // Two rows for one folder: its models are the first row's student's.
            if (const auto first = rowOfFolder.find(folderName); first != rowOfFolder.end()) {
                const QString why = tr("the folder %1 is named in row %2 already").arg(folderName).arg(first->second);
                messages << tr("roster row %1 (%2): %3.").arg(line.row).arg(line.name, why);
                missing.push_back(NotHandedIn(folderName, student, why));
                continue;
            }
            const auto folder = std::find_if(folders.begin(), folders.end(), [&](const Folder& f) {
                return !folderName.isEmpty() && f.depth > 0 && f.relative == folderName;
            });
            if (folder != folders.end()) {
                missing.push_back(NotHandedIn(folderName, student, Contents(folder->path)));
                continue;
            }
            const QString why =
                line.folder.isEmpty() ? line.problem
                : candidates.size() > 1
                    ? tr("%1 is more than one folder: %2").arg(line.folder, candidates.join(QStringLiteral(", ")))
                    : tr("no folder %1").arg(line.folder);
            messages << tr("roster row %1 (%2): %3.").arg(line.row).arg(line.name, why);
            missing.push_back(NotHandedIn(line.folder, student, why));
        }
    }

    // The files of no roster student: each folder's, or each file on its own.
    std::map<QString, int> ids;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (assigned[i])
            continue;
        ModelSource& source = sources[i];
        // A file named on the command line, or lying in a searched folder
        // itself, is a student of its own.
        const bool inFolder = !source.outputFolder.isEmpty() && !source.folderProblem;
        const QString key = inFolder ? QFileInfo(source.path).path() : source.path;
        const auto [id, added] = ids.try_emplace(key, nextId);
        nextId += added;
        source.student.id = id->second;
        source.student.name = inFolder ? source.folder : LocalFileName::ForDisplay(source.path);
        if (roster && variants && !common)
            source.student.notJudged = tr("not on the roster");
        else
            withReference(source.student, QString());
    }
    if (roster)
        return missing;
    KeepNamesApart(sources);

    const int depth = StudentDepth(folders);
    for (const Folder& folder : folders)
        if (folder.depth == depth && !folder.modelsBelow && folder.readable) {
            Student student;
            student.id = nextId++;
            student.name = folder.relative;
            withReference(student, QString());
            missing.push_back(NotHandedIn(folder.relative, student, Contents(folder.path)));
        }
    return missing;
}
