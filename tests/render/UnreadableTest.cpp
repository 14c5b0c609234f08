// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "PermissionsApply.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n";

class UnreadableTest : public ModelFolder {};

// Root reads what permissions forbid: the run goes in a thread that gave up
// the capabilities for it, and so do the threads that it starts.
TEST_F(UnreadableTest, AFileOrFolderWithoutPermissionSaysSo)
{
    ASSERT_TRUE(QDir().mkpath(Path(u"group/locked"_s)));
    ASSERT_TRUE(QDir().mkpath(Path(u"group/open"_s)));
    Write(u"group/locked/cube.txt"_s, kModel);
    const QString open = Write(u"group/open/cube.txt"_s, kModel);
    const QString secret = Write(u"secret.txt"_s, kModel);
    ASSERT_TRUE(QFile::setPermissions(secret, {}));
    ASSERT_TRUE(QFile::setPermissions(Path(u"group/locked"_s), {}));

    RenderRun run;
    const bool ran = RunWhilePermissionsApply([&] {
        run = RenderRun::Of({u"-j"_s, u"3"_s, u"-o"_s, Path(u"out"_s), Path(u"group"_s), secret});
    });
    QFile::setPermissions(Path(u"group/locked"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ran)
        GTEST_SKIP() << "cannot give up the capabilities that pass over file permissions";

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              Path(u"group/locked"_s) + u": 0 lines; problem: Cannot search the folder "_s + Path(u"group/locked"_s)
                  + u" (no permission).\n"_s + open + u": 2 lines\n"_s + secret
                  + u": 0 lines; problem: Cannot open file "_s + secret + u" (no permission).\n"_s);
}

// A folder named as the reference is not searched: the reference is one file.
TEST_F(UnreadableTest, AFolderGivenAsTheReferenceIsNoFile)
{
    ASSERT_TRUE(QDir().mkpath(Path(u"teacher"_s)));
    const QString model = Write(u"student.txt"_s, kModel);

    const RenderRun run = RenderRun::Of({u"--reference"_s, Path(u"teacher"_s), u"-o"_s, Path(u"out"_s), model});

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(QString::fromStdString(run.err),
              u"wireframe-render: the reference %1 does not read cleanly: Cannot "
              u"open file %1 (a folder).\nTry 'wireframe-render --help'.\n"_s.arg(Path(u"teacher"_s)));
}

} // namespace
