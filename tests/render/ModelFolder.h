// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileBytes.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh folder for a test's model files and pictures.
class ModelFolder : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Returns the file's path.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Path(name);
        WriteBytes(path, bytes);
        return path;
    }

private:
    QTemporaryDir folder_;
};
