// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Student.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One model file of a run, or a folder argument that gave none.
struct ModelSource {
    // The name to open, as LocalFileName decodes it; "-" for standard input.
    QString path;
    // Where its pictures go, relative to the output folder, with "/"
    // between the folders; empty for the output folder itself.
    QString outputFolder;
    // The stem of its pictures (PictureExport::Stem).
    QString stem;
    // The student's folder for the gradebook and the HTML report: the
    // output folder for a file found below a searched folder, the folder
    // part of the name otherwise.
    QString folder;
    // Where it was found: the folder searched, as it was named, or the
    // folder part of a file's name (empty for "-" and a file in the current
    // folder). Two groups whose pictures would meet keep their folders'
    // names in the pictures' folders (PictureNames).
    QString group;
    // A folder that could not be searched or held no model file: why, in
    // words. Nothing is drawn for it.
    std::optional<QString> folderProblem;
    // Whose it is (Submissions::Assign).
    Student student;

    // outputFolder/stem, or stem.
    QString PicturePath() const;
};

// The model files that the arguments name: a file as it is, a folder
// searched with its subfolders for *.txt (in any case), folder by folder in
// the order of the names as the locale sorts them (QCollator: upper and
// lower case together, numbers by their value), hidden entries and folders
// behind symbolic links left out. A file reached twice, by the same folder
// named twice, say, is read once; a link to a file is a file of its own. Names are read as bytes, so that names that
// are not valid UTF-8 open; their pictures' folders are named as LocalFileName::ForDisplay shows them.
class ModelFileList {
    Q_DECLARE_TR_FUNCTIONS(ModelFileList)

public:
    static std::vector<ModelSource> Find(const QStringList& arguments);

    // A name whose last suffix is .txt in any case.
    static bool IsModelFileName(const QByteArray& name);
};
