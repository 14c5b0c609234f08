// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kModel = " 0 40 10  0  0 10  0\r\n";

class NameOrderTest : public ModelFolder {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// A class's rows come as a teacher reads a list of names, not in the order
// of the names' bytes: Ё beside Е, upper and lower case together, numbers
// by their value; the same under a Russian, an English and the C locale.
TEST_F(NameOrderTest, NamesAreSortedAsPeopleSortThem)
{
    const QStringList cyrillic = {u"Егоров"_s, u"Ёлкин"_s, u"ершов"_s, u"Ефимов"_s, u"Жуков"_s};
    const QStringList latin = {u"A"_s, u"a2"_s, u"a10"_s, u"b"_s, u"C"_s};
    for (const QString& name : cyrillic + latin) {
        const QString folder = cyrillic.contains(name) ? u"cyrillic"_s : u"latin"_s;
        ASSERT_TRUE(QDir().mkpath(Path(folder + u'/' + name)));
        Write(folder + u'/' + name + u"/cube.txt"_s, kModel);
    }

    for (const QLocale& locale :
         {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);

        const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), Path(u"cyrillic"_s), Path(u"latin"_s)});

        EXPECT_EQ(run.status, 0) << run.err;
        QString expected;
        for (const QString& name : cyrillic)
            expected += Path(u"cyrillic/"_s + name + u"/cube.txt: 1 line\n"_s);
        for (const QString& name : latin)
            expected += Path(u"latin/"_s + name + u"/cube.txt: 1 line\n"_s);
        EXPECT_EQ(QString::fromStdString(run.FileLines()), expected);
    }
}

} // namespace
