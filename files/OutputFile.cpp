#include "OutputFile.h"

OutputFile::OutputFile(const QString& fileName) : file_(fileName)
{
}

void OutputFile::WriteInPlaceWhereTheFolderRefuses()
{
    file_.setDirectWriteFallback(true);
}

bool OutputFile::Open()
{
    failed_ = false;
    return file_.open(QIODevice::WriteOnly) && QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool OutputFile::Flush()
{
    if (!failed_ && !file_.flush())
        failed_ = true;
    return !failed_;
}

bool OutputFile::Commit()
{
    const bool written = Flush() && file_.error() == QFileDevice::NoError;
    QIODevice::close();
    if (!written) {
        // Removes the temporary file now rather than when file_ goes.
        file_.cancelWriting();
        file_.commit();
        return false;
    }
    return file_.commit();
}

qint64 OutputFile::readData(char*, qint64)
{
    return -1;
}

qint64 OutputFile::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    if (file_.write(data, size) != size) {
        failed_ = true;
        return -1;
    }
    return size;
}
