// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileBytes.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

// The text returned on failure differs from the empty array an empty file gives, so a comparison
// shows which of the two happened.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read>";
    return file.readAll();
}

// The ASSERT macros return from this function only, which is why it is void; the caller goes on
// after a failure.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QByteArray NumberedGroups(int count)
{
    QByteArray groups;
    // A count of 2 gives lines beginning with 0 and 1; zero or less gives no bytes.
    for (int i = 0; i < count; ++i)
        groups += QByteArray::number(i) + " 1 2 3 4 5 6\r\n";
    return groups;
}

void WriteBytesToLocalName(const QByteArray& localPath, const QByteArray& bytes)
{
    const int fd = open(localPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << localPath.toHex(' ').toStdString();
    // The result is kept so that the descriptor is closed before an assertion can return.
    const bool written = write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    close(fd);
    ASSERT_TRUE(written) << localPath.toHex(' ').toStdString();
}
