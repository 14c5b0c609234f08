#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

struct FileResult;

// The gradebook file: a header, then one row per model file with its name,
// the lines read, the problem in words, and the comparison counts (empty
// without a reference, or when the file could not be read). UTF-8, fields
// quoted where they need it.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path);

    // Creates the file and writes the header; false when it cannot.
    bool Open();
    QString ErrorString() const { return file_.errorString(); }

    // false when the row could not be written.
    bool Write(const FileResult& result);

    static QString Row(const QStringList& fields);
    static QStringList Fields(const FileResult& result);

private:
    QFile file_;
};
