// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kChromium = u"/usr/bin/chromium"_s;

// Lines in each student's file, in the order of the files; the third is
// broken and the fifth empty.
const int kLines[] = {3, 7, 2, 5, 0, 4};

// The report as Debian's Chromium shows it, its script run: headless, on
// nothing but the file, its page as it stands after loading.
class ReportInBrowserTest : public ModelFolder {
protected:
    void SetUp() override
    {
        if (!QFile::exists(kChromium))
            GTEST_SKIP() << "no " << kChromium.toStdString() << " to show the report in (apt-get install chromium)";
        for (int i = 0; i < int(std::size(kLines)); ++i) {
            const QString folder = u"group/student%1"_s.arg(i);
            ASSERT_TRUE(QDir().mkpath(Path(folder)));
            QByteArray model = NumberedGroups(kLines[i]);
            if (i == 2)
                model += "9 1 2";
            Write(folder + u"/cube.txt"_s, model);
        }
        const RenderRun run = RenderRun::Of({u"--html"_s, u"-o"_s, Path(u"out"_s), Path(u"group"_s)});
        ASSERT_EQ(run.status, 1) << run.err;
    }

    // The page after its script ran, for the report opened at the address
    // with the fragment.
    QString Dom(const QString& fragment)
    {
        QTemporaryDir profile;
        QStringList arguments = {u"--headless"_s,
                                 u"--disable-gpu"_s,
                                 u"--no-first-run"_s,
                                 u"--disable-background-networking"_s,
                                 u"--disable-component-update"_s,
                                 u"--disable-sync"_s,
                                 u"--user-data-dir="_s + profile.path()};
        // Chromium's sandbox refuses to run as root.
        if (geteuid() == 0)
            arguments << u"--no-sandbox"_s;
        QUrl page = QUrl::fromLocalFile(Path(u"out/index.html"_s));
        page.setFragment(fragment);
        arguments << u"--dump-dom"_s << page.toString();
        QProcess chromium;
        chromium.start(kChromium, arguments);
        if (!chromium.waitForFinished(90000)) {
            chromium.kill();
            chromium.waitForFinished();
            ADD_FAILURE() << "Chromium did not finish";
        }
        const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
        // Such as a sandbox it cannot use (chromium-sandbox missing), which
        // it says only on its error output.
        if (dom.isEmpty())
            ADD_FAILURE() << "Chromium showed no page: " << chromium.readAllStandardError().right(2000).toStdString();
        return dom;
    }

    // The rows in the order the page shows them, by their place in the file.
    static QList<int> Order(const QString& dom)
    {
        QList<int> order;
        static const QRegularExpression row(uR"re(<tr [^>]*data-order="(\d+)")re"_s);
        for (const QRegularExpressionMatch& match : row.globalMatch(dom))
            order << match.captured(1).toInt();
        return order;
    }

    static QString Attribute(const QString& dom, const QString& name)
    {
        const QRegularExpression html(u"<html [^>]*"_s + name + uR"re(="([^"]*)")re"_s);
        return html.match(dom).captured(1);
    }
};

TEST_F(ReportInBrowserTest, TheScriptCountsTheRows)
{
    const QString dom = Dom(QString());

    EXPECT_EQ(Attribute(dom, u"class"_s), u"ready"_s) << dom.left(2000).toStdString();
    EXPECT_EQ(Attribute(dom, u"data-rows"_s), u"6"_s);
    EXPECT_EQ(Order(dom), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(dom.contains(u"6 of 6 files shown"_s));
}

// The address says which column heads were clicked: once for ascending,
// twice for descending.
TEST_F(ReportInBrowserTest, AClickOnAColumnHeadSortsTheRows)
{
    EXPECT_EQ(Order(Dom(u"sort=lines"_s)), (QList<int>{4, 2, 0, 5, 3, 1}));
    const QString descending = Dom(u"sort=lines-desc"_s);
    EXPECT_EQ(Order(descending), (QList<int>{1, 3, 5, 0, 2, 4}));
    EXPECT_TRUE(descending.contains(uR"(data-key="lines" data-type="number" aria-sort="descending")"_s));
}

TEST_F(ReportInBrowserTest, TheBoxShowsOnlyTheFilesWithProblems)
{
    const QString dom = Dom(u"problems"_s);

    EXPECT_EQ(Attribute(dom, u"data-shown"_s), u"2"_s);
    EXPECT_TRUE(dom.contains(u"2 of 6 files shown"_s));
    EXPECT_TRUE(dom.contains(uR"(<body class="only-problems">)"_s));
}

} // namespace
