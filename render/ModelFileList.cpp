// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFileList.h"

#include "LocalFileName.h"
#include "PictureExport.h"
#include "ReadFailure.h"
#include "RenderOptions.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

struct Entry {
    QByteArray name;
    bool folder = false;
    // As the name is shown, for sorting.
    QString shown;
};

// The run's order of names: the locale's; under C, that of English, which
// also puts upper and lower case together.
class NameOrder {
public:
    NameOrder() : collator_(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale())
    {
        collator_.setNumericMode(true);
    }

    // Names the locale takes as equal, such as cube.txt and cube.TXT, in
    // the order of their bytes, so that the order is the same every time.
    bool operator()(const Entry& a, const Entry& b) const
    {
        const int order = collator_.compare(a.shown, b.shown);
        return order != 0 ? order < 0 : a.name < b.name;
    }

private:
    QCollator collator_;
};

// The same file, however it is reached: the real path of its folder, and
// its own name (a link to a file stays a file of its own).
class FilesSeen {
public:
    // false when the file was seen before.
    bool Add(const QByteArray& path)
    {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
        QByteArray key = path;
        if (char* real = ::realpath(folder.constData(), nullptr)) {
            key = QByteArray(real) + '/' + path.mid(slash + 1);
            std::free(real);
        }
        return seen_.insert(key).second;
    }

private:
    std::set<QByteArray> seen_;
};

bool IsFolder(const QByteArray& path)
{
    struct stat status {};
    return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder's model files and subfolders, sorted by name; the errno of
// opendir when it cannot be read.
std::vector<Entry> Entries(const QByteArray& folder, const NameOrder& order, int& error)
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
        const bool isFolder = S_ISDIR(status.st_mode);
        if (isFolder || ModelFileList::IsModelFileName(name))
            entries.push_back({name, isFolder, LocalFileName::ForDisplay(LocalFileName::Decode(name))});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), order);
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

// What a search is after and has found.
struct Search {
    NameOrder order;
    FilesSeen seen;
    std::vector<ModelSource> found;
    // The folder argument searched now.
    QString group;
    // Its files, also those found before.
    int files = 0;
};

// relative: the folder's place below the searched one, as its pictures'
// folders are named.
void SearchFolder(const QByteArray& folder, const QString& relative, Search& search)
{
    std::vector<ModelSource>& found = search.found;
    int error = 0;
    const std::vector<Entry> entries = Entries(folder, search.order, error);
    if (error != 0) {
        ModelSource unreadable;
        unreadable.path = LocalFileName::Decode(folder);
        unreadable.outputFolder = relative;
        unreadable.folder = relative;
        unreadable.group = search.group;
        unreadable.folderProblem = ReadFailure::OfFolder(LocalFileName::ForDisplay(unreadable.path), error);
        found.push_back(unreadable);
        return;
    }
    for (const Entry& entry : entries) {
        const QByteArray path = Joined(folder, entry.name);
        if (entry.folder) {
            SearchFolder(path, Joined(relative, entry.shown), search);
            continue;
        }
        ++search.files;
        if (!search.seen.Add(path))
            continue;
        ModelSource file;
        file.path = LocalFileName::Decode(path);
        file.outputFolder = relative;
        file.folder = relative;
        file.group = search.group;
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
    Search search;
    std::set<QByteArray> foldersSearched;
    for (const QString& argument : arguments) {
        const QByteArray local = LocalFileName::Encode(argument);
        if (!RenderOptions::IsStandardInput(argument) && IsFolder(local)) {
            char* real = ::realpath(local.constData(), nullptr);
            const bool again = real && !foldersSearched.insert(QByteArray(real)).second;
            std::free(real);
            if (again)
                continue;
            search.group = argument;
            search.files = 0;
            SearchFolder(local, QString(), search);
            if (search.files == 0) {
                ModelSource empty;
                empty.path = argument;
                empty.group = argument;
                empty.folderProblem = ReadFailure::NoModelFiles();
                search.found.push_back(empty);
            }
            continue;
        }
        if (!RenderOptions::IsStandardInput(argument) && !search.seen.Add(local))
            continue;
        ModelSource file;
        file.path = argument;
        file.stem = PictureExport::Stem(argument);
        if (const qsizetype slash = argument.lastIndexOf(u'/'); slash >= 0) {
            file.group = slash == 0 ? QStringLiteral("/") : argument.left(slash);
            file.folder = LocalFileName::ForDisplay(file.group);
        }
        search.found.push_back(file);
    }
    return std::move(search.found);
}
