// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>

// A file written in one step: what is written goes to a temporary file beside
// it, which takes the file's place only when every byte of it reached the
// disk; otherwise the old file stays as it was and nothing is left behind.
// QSaveFile alone commits a file whose last buffered bytes could not be
// written (a full disk fails a small file only there), and a write that ends
// short sets no error, so this device checks every write and the flush
// before it commits. Writers such as QImageWriter and QSvgGenerator write
// through it as through any device.
// A name that is a device or a FIFO (/dev/stdout, say) is written as it is,
// with the same checks: there is no file to replace, and a temporary file
// renamed over it would take the device's place. A folder that refuses the
// temporary file refuses the file (QSaveFile's direct write would empty the
// old file first; FileInPlace writes over it safely where that is wanted).
// An existing file that the user may not write is refused, not replaced.
class OutputFile : public QIODevice {
public:
    explicit OutputFile(const QString& fileName);

    // For files that can always be made again, such as pictures: the file
    // still takes the old one's place only when all of it was written, but
    // is not forced to the disk first, which costs more than drawing it.
    // Before openForWriting.
    void withoutWaitingForTheDisk();

    // For a file in a folder that others may write in, such as a class's
    // folder: a symbolic link in its place is replaced by the file, never
    // written through (it could lead to any file of the user's), and the
    // process's own streams (/dev/stdout, /proc/self/fd/1) are written
    // through after what is there, in step with the stream itself, never
    // replaced. Before openForWriting.
    void replacingLinks();

    // false when the file cannot be created; never waits for a FIFO's
    // reader.
    bool openForWriting();
    // The temporary files that are made beside the files whose names match
    // namePattern (a regular expression): ".NAME.XXXXXX", held locked while
    // they are written.
    static QRegularExpression TemporariesOf(const QString& namePattern);

    // Writes out what is buffered; false once any write has failed.
    bool flush();
    // Puts the file in place; false, leaving the old file as it was, when
    // any of it could not be written. Closes the device.
    bool commit();
    // Gives the file up, written or not: the old file stays as it was.
    // Closes the device.
    void discard();

    // Why the first step that failed failed: the system's error number (0
    // when it did not say), and its text.
    int errorNumber() const { return error_; }
    QString errorText() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool openDevice();
    bool openTemporary();
    bool commitTemporary(bool written);
    QFileDevice& target();
    // Keeps the error number of the first failure; false, to return.
    bool fail(int error);

    QSaveFile file_;
    QFile device_;
    // Without waiting for the disk: the temporary file beside the target.
    QTemporaryFile temporary_;
    bool withoutSync_ = false;
    bool replaceLinks_ = false;
    bool toStream_ = false;
    bool toTemporary_ = false;
    bool toDevice_ = false;
    bool failed_ = false;
    int error_ = 0;
};
