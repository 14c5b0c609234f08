// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFileList.h"

#include "LocalFileName.h"
#include "PictureExport.h"
#include "ReadFailure.h"
#include "RenderOptions.h"

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

struct Entry {
    QByteArray name;
    bool folder = false;
};

bool IsFolder(const QByteArray& path)
{
    struct stat status {};
    return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder's model files and subfolders, sorted by name; the errno of
// opendir when it cannot be read.
std::vector<Entry> Entries(const QByteArray& folder, int& error)
{
    std::vector<Entry> entries;
    DIR* dir = opendir(folder.constData());
    if (!dir) {
        error = errno;
        return entries;
    }
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        // Without following a link: a link to a folder is not searched, a
        // link to a file is read.
        struct stat status {};
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            entries.push_back({name, true});
        else if (ModelFileList::IsModelFileName(name))
            entries.push_back({name, false});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

QString Joined(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + u'/' + name;
}

QByteArray Joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// relative: the folder's place below the searched one, as its pictures'
// folders are named.
void Search(const QByteArray& folder, const QString& relative, std::vector<ModelSource>& found)
{
    int error = 0;
    const std::vector<Entry> entries = Entries(folder, error);
    if (error != 0) {
        ModelSource unreadable;
        unreadable.path = LocalFileName::Decode(folder);
        unreadable.outputFolder = relative;
        unreadable.folder = relative;
        unreadable.folderProblem = ReadFailure::OfFolder(LocalFileName::ForDisplay(unreadable.path), error);
        found.push_back(unreadable);
        return;
    }
    for (const Entry& entry : entries) {
        const QByteArray path = Joined(folder, entry.name);
        const QString shownName = LocalFileName::ForDisplay(LocalFileName::Decode(entry.name));
        if (entry.folder) {
            Search(path, Joined(relative, shownName), found);
            continue;
        }
        ModelSource file;
        file.path = LocalFileName::Decode(path);
        file.outputFolder = relative;
        file.folder = relative;
        file.stem = PictureExport::Stem(file.path);
        found.push_back(file);
    }
}

} // namespace

QString ModelSource::PicturePath() const
{
    return Joined(outputFolder, stem);
}

bool ModelFileList::IsModelFileName(const QByteArray& name)
{
    return name.size() > 4 && name.right(4).toLower() == ".txt";
}

std::vector<ModelSource> ModelFileList::Find(const QStringList& arguments)
{
    std::vector<ModelSource> found;
    for (const QString& argument : arguments) {
        const QByteArray local = LocalFileName::Encode(argument);
        if (!RenderOptions::IsStandardInput(argument) && IsFolder(local)) {
            const std::size_t before = found.size();
            Search(local, QString(), found);
            if (found.size() == before) {
                ModelSource empty;
                empty.path = argument;
                empty.folderProblem = ReadFailure::NoModelFiles();
                found.push_back(empty);
            }
            continue;
        }
        ModelSource file;
        file.path = argument;
        file.stem = PictureExport::Stem(argument);
        if (const qsizetype slash = argument.lastIndexOf(u'/'); slash >= 0)
            file.folder = LocalFileName::ForDisplay(slash == 0 ? QStringLiteral("/") : argument.left(slash));
        found.push_back(file);
    }
    return found;
}
