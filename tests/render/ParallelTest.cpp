// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderCommand.h"
#include "RenderRun.h"

#include <QDir>
#include <QDirIterator>

#include <sstream>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFiles = 40;

// Files that take different times to check, so that threads finish out of
// order: clean ones of up to fifty lines, broken ones, empty ones, and one
// that is missing.
class ParallelTest : public ModelFolder {
protected:
    void SetUp() override
    {
        reference = Write(u"teacher.txt"_s, NumberedGroups(3));
        for (int i = 0; i < kFiles; ++i) {
            const QString folder = u"group/student%1"_s.arg(i % 7);
            ASSERT_TRUE(QDir().mkpath(Path(folder)));
            QByteArray model;
            for (int line = 0; line < (i * 13) % 51; ++line)
                model += QByteArray::number(line) + ' ' + QByteArray::number(line % 90) + " 2 3 "
                         + QByteArray::number(i % 100) + " 5 6\r\n";
            if (i % 5 == 3)
                model += "1 2 x";
            Write(folder + u"/model%1.txt"_s.arg(i), model);
        }
    }

    // What one run leaves: its report and every file it wrote.
    struct Outcome {
        RenderRun run;
        QMap<QString, QByteArray> files;
    };

    Outcome RunWith(const QString& jobs)
    {
        const QString out = Path(u"out-"_s + jobs);
        Outcome outcome;
        outcome.run = RenderRun::Of({u"-j"_s, jobs, u"--html"_s, u"--csv"_s, out + u"/grades.csv"_s, u"--reference"_s,
                                     reference, u"--svg"_s, u"-o"_s, out, Path(u"group"_s), Path(u"missing.txt"_s)});
        QDirIterator it(out, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            outcome.files[QDir(out).relativeFilePath(file)] = ReadBytes(file);
        }
        return outcome;
    }

    QString reference;
};

TEST_F(ParallelTest, ManyAtOnceGiveTheSameReportGradebookAndPicturesAsOneAtATime)
{
    const Outcome one = RunWith(u"1"_s);
    const Outcome many = RunWith(u"8"_s);

    EXPECT_EQ(one.run.status, 1);
    EXPECT_EQ(many.run.status, one.run.status);
    EXPECT_EQ(many.run.out, one.run.out);
    EXPECT_EQ(many.run.err, one.run.err);
    // The pictures of every view, the small one and the SVG, the gradebook
    // and the report.
    EXPECT_EQ(one.files.size(), kFiles * 5 + 2);
    EXPECT_EQ(many.files.keys(), one.files.keys());
    for (auto file = one.files.cbegin(); file != one.files.cend(); ++file)
        EXPECT_TRUE(many.files.value(file.key()) == file.value()) << file.key().toStdString();
}

// The progress line names the file whose result comes next, counted in the
// order of the files, whatever the threads are doing.
TEST_F(ParallelTest, TheProgressLineCountsTheFilesInOrder)
{
    std::ostringstream out;
    std::ostringstream err;
    RenderCommand command(out, err, true);

    EXPECT_EQ(command.Run({u"wireframe-render"_s, u"-j"_s, u"8"_s, u"-o"_s, Path(u"out"_s), Path(u"group"_s)}), 1);

    std::string expected;
    std::istringstream lines(RenderRun::WithoutVerdicts(out.str()));
    std::string line;
    int done = 0;
    while (std::getline(lines, line)) {
        if (line.find(": warning: ") != std::string::npos)
            continue;
        const std::string file = line.substr(0, line.find(".txt: ") + 4);
        expected += "\r\033[K[" + std::to_string(++done) + '/' + std::to_string(kFiles) + "] " + file;
    }
    expected += "\r\033[K";
    EXPECT_EQ(done, kFiles);
    EXPECT_EQ(err.str(), expected);
}

} // namespace
