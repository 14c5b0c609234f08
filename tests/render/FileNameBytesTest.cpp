// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalFileName.h"
#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// "Петров я" in Windows-1251, as a name copied from Windows keeps it: not
// valid UTF-8.
const QByteArray kName = "\xcf\xe5\xf2\xf0\xee\xe2 \xff";

// Makes files whose names are raw bytes and removes them by the same bytes. The tests get each
// path back through LocalFileName::Arguments, so they pass on the name the program itself would
// have decoded.
class FileNameBytesTest : public ModelFolder {
protected:
    void TearDown() override
    {
        for (const QByteArray& path : created_)
            unlink(path.constData());
    }

    // The path of a file created by its bytes, as the program's arguments
    // give it.
    QString WriteNamed(const QByteArray& name, const QByteArray& bytes)
    {
        const QByteArray path = QFile::encodeName(Path(QString())) + "/" + name;
        // Noted before the write, so that a file left by a failed write is unlinked too.
        created_ << path;
        WriteBytesToLocalName(path, bytes);
        // The list holds the path alone, with no program name in front, hence the count of 1.
        const char* argv[] = {path.constData()};
        return LocalFileName::Arguments(1, argv).front();
    }

private:
    // Kept as bytes: decoding a name such as kName as UTF-8 would lose the bytes that are not
    // valid in it.
    QList<QByteArray> created_;
};

TEST_F(FileNameBytesTest, AFileWhoseNameIsNotUtf8IsReadAndItsPictureNamedReadably)
{
    // The reference is the first of the model's two lines, so one line matches and the other is
    // extra.
    const QString model = WriteNamed(kName + ".txt", " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n");
    const QString reference = WriteNamed(kName + ".ref", " 0 40 10  0  0 10  0\r\n");

    const RenderRun run = RenderRun::Of({u"--reference"_s, reference, u"-o"_s, Path(u"out"_s), model});

    // The extra line is a problem.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              Path(u"Петров я.txt"_s) + u": 2 lines; matched 1, missing 0, extra 1\n"_s);
    EXPECT_EQ(QDir(Path(u"out"_s)).entryList(QDir::Files), QStringList{u"Петров я-orto.png"_s});
    EXPECT_FALSE(QImage(Path(u"out/Петров я-orto.png"_s)).isNull());
}

TEST_F(FileNameBytesTest, OutputsGoOnlyToNamesThatAreText)
{
    const QString model = WriteNamed("model.txt", " 0 40 10  0  0 10  0\r\n");
    // The byte 0xFF is the letter я in Windows-1251, which is why the message below can show the
    // name as out-я although it is refused.
    const char* argv[] = {"out-\xff"};
    const QString folder = Path(LocalFileName::Arguments(1, argv).front());

    for (const QString& option : {u"-o"_s, u"--csv"_s}) {
        SCOPED_TRACE(option.toStdString());
        const RenderRun run = RenderRun::Of({option, folder, model});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "wireframe-render: cannot write to " + Path(u"out-я"_s).toStdString()
                               + ": the name is not valid UTF-8.\nTry 'wireframe-render --help'.\n");
    }
}

} // namespace
