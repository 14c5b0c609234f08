// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingAreaLook.h"
#include "ModelFolder.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n";

// The program started by the shell, which closes standard output or sends
// it into a device first, as a teacher's command line would.
struct ShellRun {
    int status = -1;
    QByteArray err;

    static ShellRun Of(const QString& redirection, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        process.start(u"/bin/sh"_s,
                      QStringList{u"-c"_s, u"exec \"$0\" \"$@\" "_s + redirection, u"" WIREFRAME_RENDER_PROGRAM ""_s}
                          + arguments);
        ShellRun run;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.status = process.exitCode();
        run.err = process.readAllStandardError();
        return run;
    }
};

class StandardStreamsTest : public ModelFolder {};

// A report that could not be written is no clean run: the exit status says
// it, and standard error why. With standard output closed the report goes
// nowhere, least of all into the gradebook opened after it.
TEST_F(StandardStreamsTest, AReportThatStandardOutputDoesNotTakeIsAProblem)
{
    const QString model = Write(u"student.txt"_s, kModel);
    const QString csv = Path(u"grades.csv"_s);
    const struct {
        const char* what;
        QString redirection;
        QStringList arguments;
        const char* why;
    } cases[] = {
        {"a full device",
         u">/dev/full"_s,
         {u"--csv"_s, csv, u"-o"_s, Path(u"out"_s), model},
         "(no space left on device)"},
        {"closed", u">&-"_s, {u"--csv"_s, csv, u"-o"_s, Path(u"out"_s), model}, "(not open for writing)"},
        {"help into a full device", u">/dev/full"_s, {u"--help"_s}, "(no space left on device)"},
        {"version, closed", u">&-"_s, {u"--version"_s}, "(not open for writing)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(csv);

        const ShellRun run = ShellRun::Of(c.redirection, c.arguments);

        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_EQ(run.err, QByteArray("wireframe-render: cannot write standard output ") + c.why + '\n');
        if (c.arguments.contains(csv)) {
            EXPECT_EQ(ReadBytes(csv), "\xEF\xBB\xBF"
                                      "студент,вариант,вердикт,совпало из,"
                                      "file,folder,lines,problem,line,column,text,matched,missing,extra,warnings\r\n"
                                          + model.toUtf8() + ",,passed,," + model.toUtf8() + ','
                                          + QFileInfo(model).path().toUtf8() + ",2,,,,,,,,\r\n");
        }
    }
}

// "--csv /dev/stdout > file" writes the gradebook after the report into the
// file the shell opened, instead of putting a new file in its place (and,
// for root, one in /dev).
TEST_F(StandardStreamsTest, AGradebookIntoStandardOutputRedirectedToAFile)
{
    const QString model = Write(u"student.txt"_s, kModel);
    const QString file = Path(u"everything.txt"_s);

    const ShellRun run = ShellRun::Of(u">"_s + file, {u"--csv"_s, u"/dev/stdout"_s, u"-o"_s, Path(u"out"_s), model});

    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray written = ReadBytes(file);
    EXPECT_TRUE(written.contains(model.toUtf8() + ": 2 lines\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("file,folder,lines,")) << written.toStdString();
    EXPECT_TRUE(QFileInfo(u"/dev/stdout"_s).isSymLink());
}

// Started where the session has no runtime folder (cron, su, ssh), the
// program says nothing on standard error about it.
TEST_F(StandardStreamsTest, NoWordAboutAMissingRuntimeFolder)
{
    const QString model = Write(u"student.txt"_s, kModel);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"XDG_RUNTIME_DIR"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(environment);
    process.start(u"" WIREFRAME_RENDER_PROGRAM ""_s, {u"--html"_s, u"-o"_s, Path(u"out"_s), model});
    ASSERT_TRUE(process.waitForFinished(60000));

    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
}

// Under a locale that writes decimals with a comma the teacher may type the
// scale so; the point is taken everywhere.
TEST_F(StandardStreamsTest, TheScaleInTheLocalesWay)
{
    const QString model = Write(u"student.txt"_s, kModel);
    const struct {
        const char* locale;
        const char* scale;
        int status;
    } cases[] = {
        {"ru_RU.UTF-8", "1,5", 0}, {"ru_RU.UTF-8", "1.5", 0},   {"C.UTF-8", "1.5", 0},
        {"C.UTF-8", "1,5", 2},     {"ru_RU.UTF-8", "1,5,0", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.scale);
        const QString out = Path(QString::fromLatin1(c.locale) + u'-' + QString::fromLatin1(c.scale));

        const ProgramRun run =
            ProgramRun::Of({u"--scale"_s, QString::fromLatin1(c.scale), u"-o"_s, out, model}, {{"LANG", c.locale}});

        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        if (c.status == 0) {
            EXPECT_EQ(QImage(out + u"/student-orto.png"_s).width(), DrawingAreaLook::kStartSize.width() * 3 / 2);
        }
    }
}

} // namespace
