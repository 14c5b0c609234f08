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
    QString Dom(const QString& fragment) { return Run(Path(u"out/index.html"_s), fragment, {u"--dump-dom"_s}); }

    // Chromium on the page, with the arguments before the address; what it
    // wrote on its standard output.
    QString Run(const QString& file, const QString& fragment, const QStringList& asked)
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
        QUrl page = QUrl::fromLocalFile(file);
        page.setFragment(fragment);
        arguments << asked << page.toString();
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
        if (dom.isEmpty() && asked.contains(u"--dump-dom"_s))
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

    // A copy of the report in the folder with the layout probe at its end.
    QString Probed(const QString& folder);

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

// The cells whose text runs out of them or out of the window, as the page
// shows at a width, and the column heads shown: a script added after the
// report's own one looks.
const char kLayoutProbe[] = R"(<script>//<![CDATA[
(function () {
  var width = document.documentElement.clientWidth, found = [], heads = [];
  Array.prototype.forEach.call(document.querySelectorAll('#files th'), function (head) {
    if (head.getClientRects().length) heads.push(head.textContent);
  });
  document.documentElement.setAttribute('data-heads', heads.join(','));
  if (document.documentElement.scrollWidth > width) found.push('page ' + document.documentElement.scrollWidth);
  Array.prototype.forEach.call(document.querySelectorAll('#files th, #files td'), function (cell) {
    if (!cell.getClientRects().length) return;
    var box = cell.getBoundingClientRect();
    if (cell.scrollWidth > cell.clientWidth + 1 || box.right > width + 1)
      found.push(cell.className + ' ' + cell.scrollWidth + '/' + cell.clientWidth + ' at ' + Math.round(box.right));
  });
  document.documentElement.setAttribute('data-overflow', found.length ? found.join('; ') : 'none');
})();
//]]></script>
</body>)";

QString ReportInBrowserTest::Probed(const QString& folder)
{
    QByteArray page = ReadBytes(Path(folder + u"/index.html"_s));
    page.replace("</body>", kLayoutProbe);
    return Write(folder + u"/probed.html"_s, page);
}

// Long names without a space, a reference (every column holds something)
// and a long problem, at the widths of a laptop and of half a screen.
TEST_F(ReportInBrowserTest, NoColumnIsCutOffAtEitherWidth)
{
    const QString folder = u"class/petrov_aleksandr_sergeevich_gruppa_101_podgruppa_2"_s;
    ASSERT_TRUE(QDir().mkpath(Path(folder)));
    Write(folder + u"/ochen_dlinnoe_imya_fayla_modeli_bez_probelov_voobshche.txt"_s,
          NumberedGroups(3) + "3 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 x");
    const QString reference = Write(u"teacher.txt"_s, NumberedGroups(4));
    const RenderRun run =
        RenderRun::Of({u"--html"_s, u"--reference"_s, reference, u"-o"_s, Path(u"wide"_s), Path(u"class"_s)});
    ASSERT_EQ(run.status, 1) << run.err;
    const QString page = Probed(u"wide"_s);

    for (const int width : {1280, 800}) {
        const QString dom = Run(page, QString(), {u"--window-size=%1,900"_s.arg(width), u"--dump-dom"_s});
        EXPECT_EQ(Attribute(dom, u"data-overflow"_s), u"none"_s) << width;
        if (width == 1280) {
            EXPECT_EQ(Attribute(dom, u"data-heads"_s),
                      u"Student,Verdict,Matched of,File,Views,Lines,Problem,Missing,Extra,Warnings"_s);
        }
    }
}

// Without a reference the counts hold nothing, and are left out.
TEST_F(ReportInBrowserTest, ColumnsThatHoldNothingAreLeftOut)
{
    const QString dom = Run(Probed(u"out"_s), QString(), {u"--window-size=1280,900"_s, u"--dump-dom"_s});

    EXPECT_EQ(Attribute(dom, u"data-heads"_s), u"Student,Verdict,File,Views,Lines,Problem,Warnings"_s);
}

// On paper: A4 landscape, the column heads on every page, and nothing to
// click.
TEST_F(ReportInBrowserTest, ItPrintsOnA4AcrossWithTheHeadsOnEveryPage)
{
    for (const QString& tool : {u"/usr/bin/pdfinfo"_s, u"/usr/bin/pdftotext"_s})
        if (!QFile::exists(tool))
            GTEST_SKIP() << "no " << tool.toStdString() << " (apt-get install poppler-utils)";
    ASSERT_TRUE(QDir().mkpath(Path(u"many"_s)));
    for (int i = 0; i < 24; ++i)
        Write(u"many/student%1.txt"_s.arg(i, 2, 10, QChar(u'0')), NumberedGroups(i % 5 + 1));
    const RenderRun run = RenderRun::Of({u"--html"_s, u"-o"_s, Path(u"printed"_s), Path(u"many"_s)});
    ASSERT_EQ(run.status, 0) << run.err;
    const QString pdf = Path(u"printed.pdf"_s);

    Run(Path(u"printed/index.html"_s), QString(), {u"--no-pdf-header-footer"_s, u"--print-to-pdf="_s + pdf});

    QProcess info;
    info.start(u"/usr/bin/pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(facts.contains(QRegularExpression(u"Page size: +841.9\\d* x 595"_s))
                || facts.contains(QRegularExpression(u"Page size: +841.9\\d* x 594.9"_s)))
        << facts.toStdString();
    const int pages = QRegularExpression(u"Pages: +(\\d+)"_s).match(facts).captured(1).toInt();
    ASSERT_GE(pages, 2) << facts.toStdString();
    for (int page = 1; page <= pages; ++page) {
        QProcess text;
        text.start(u"/usr/bin/pdftotext"_s,
                   {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(shown.contains(u"File"_s) && shown.contains(u"Lines"_s)) << page << shown.toStdString();
        EXPECT_FALSE(shown.contains(u"Only files with problems"_s)) << page;
    }
}

} // namespace
