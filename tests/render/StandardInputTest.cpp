// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QImage>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Feeds the renderer's command line a model through standard input and checks the exit status, the
// report and the pictures. A guard object puts a filled pipe in place of descriptor 0, the fixture
// starts the run while that object lives, and its destructor brings the former input back for the
// next test. The tests cover a dash as a model, a dash as the reference, the device path, and a
// dash given twice.
const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n";

// The test's standard input for as long as it lives: a pipe that holds the
// bytes and then ends, as from "cat model.txt | wireframe-render -".
class PipedStandardInput {
public:
    explicit PipedStandardInput(const QByteArray& bytes) : saved_(dup(STDIN_FILENO))
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        // All the bytes go in before anyone reads, so they must fit in the pipe's buffer: a larger
        // input would block here for good.
        piped_ = write(ends[1], bytes.constData(), std::size_t(bytes.size())) == bytes.size();
        // The reader meets the end of the input only once no write end is open.
        close(ends[1]);
        // dup2 stands first so that it runs even after a short write; piped_ then stays false.
        piped_ = dup2(ends[0], STDIN_FILENO) == STDIN_FILENO && piped_;
        close(ends[0]);
    }
    ~PipedStandardInput()
    {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    PipedStandardInput(const PipedStandardInput&) = delete;
    PipedStandardInput& operator=(const PipedStandardInput&) = delete;

    bool IsPiped() const { return piped_; }

private:
    int saved_;
    bool piped_ = false;
};

class StandardInputTest : public ModelFolder {
protected:
    RenderRun RunWithInput(const QByteArray& input, const QStringList& arguments) const
    {
        const PipedStandardInput piped(input);
        // EXPECT, since ASSERT returns without a value and cannot stand in a function that returns
        // one.
        EXPECT_TRUE(piped.IsPiped());
        return RenderRun::Of(arguments);
    }

    QStringList Pictures() const { return QDir(Path(u"out"_s)).entryList(QDir::Files); }
};

TEST_F(StandardInputTest, DashReadsTheModelOnceAndDrawsItAsFromAFile)
{
    const QString file = Write(u"student.txt"_s, kModel);

    const RenderRun run = RunWithInput(kModel, {u"-o"_s, Path(u"out"_s), u"-"_s, file});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(QString::fromStdString(run.FileLines()), u"-: 3 lines\n"_s + file + u": 3 lines\n"_s);
    EXPECT_EQ(Pictures(), (QStringList{u"stdin-orto.png"_s, u"student-orto.png"_s}));
    const QImage fromInput(Path(u"out/stdin-orto.png"_s));
    // Two null images compare equal, so without this check two missing pictures would pass as the
    // same drawing.
    ASSERT_FALSE(fromInput.isNull());
    EXPECT_TRUE(fromInput == QImage(Path(u"out/student-orto.png"_s)));
}

TEST_F(StandardInputTest, TheReferenceCanComeFromStandardInput)
{
    const QString file = Write(u"student.txt"_s, kModel + " 3 1 2 3 4 5 6\r\n");

    const RenderRun run = RunWithInput(kModel, {u"--reference"_s, u"-"_s, u"-o"_s, Path(u"out"_s), file});

    // The extra line is a problem.
    EXPECT_EQ(run.status, 1) << run.err;
    // Three lines match the piped reference and the fourth is extra; the reference gets no report
    // line of its own.
    EXPECT_EQ(QString::fromStdString(run.FileLines()), file + u": 4 lines; matched 3, missing 0, extra 1\n"_s);
}

// Opened again by its name, a pipe would give the reader nothing that the
// editor's check had not taken already: it is no regular file, and refused.
TEST_F(StandardInputTest, DevStdinOnAPipeIsRefusedInsteadOfDrawnEmpty)
{
    const RenderRun run = RunWithInput(kModel, {u"-o"_s, Path(u"out"_s), u"/dev/stdin"_s});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.FileLines(), "/dev/stdin: 0 lines; problem: Cannot open file /dev/stdin (not a regular file).\n");
    EXPECT_EQ(Pictures(), QStringList{});
}

TEST_F(StandardInputTest, StandardInputIsReadOnlyOnce)
{
    const QString file = Write(u"student.txt"_s, kModel);
    for (const QStringList& arguments : {QStringList{u"-"_s, u"-"_s}, QStringList{u"--reference"_s, u"-"_s, u"-"_s}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const RenderRun run = RunWithInput(kModel, QStringList{u"-o"_s, Path(u"out"_s)} + arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "wireframe-render: standard input (-) can be read only once.\n"
                           "Try 'wireframe-render --help'.\n");
    }
}

} // namespace
