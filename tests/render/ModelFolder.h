#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh folder for a test's model files and pictures.
class ModelFolder : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "<cannot read>";
        return file.readAll();
    }

private:
    QTemporaryDir folder_;
};
