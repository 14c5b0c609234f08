#pragma once

#include "OutputFile.h"

#include <QString>
#include <QStringList>

struct FileResult;

// The gradebook file: a header, then one row per model file with its name,
// the lines read, the problem in words, and the comparison counts (empty
// without a reference, or when the file could not be read). UTF-8, fields
// quoted where they need it. The file takes its place when the run is over,
// and only if every row was written.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path);

    // Creates the file and writes the header; false when it cannot.
    bool Open();
    QString ErrorString() const { return file_.ErrorText(); }

    // false when the row could not be written.
    bool Write(const FileResult& result);
    // Puts the file in place; false when any of it could not be written,
    // and then no file is left.
    bool Finish();

    static QString Row(const QStringList& fields);
    static QStringList Fields(const FileResult& result);

private:
    OutputFile file_;
};
