// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using Rows = QList<QStringList>;

// RFC 4180 read strictly: a record ends with CR LF outside quotes, a field
// in quotes holds anything with its quotes doubled, and a quote anywhere
// else is an error (an empty list).
Rows ParseCsv(const QString& text)
{
    Rows rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            if (!field.isEmpty() || wasQuoted)
                return {};
            quoted = wasQuoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else if (c == u'\r' || c == u'\n' || wasQuoted) {
            return {};
        } else {
            field += c;
        }
    }
    if (quoted || !row.isEmpty() || !field.isEmpty())
        return {};
    return rows;
}

class GradebookTest : public ModelFolder {};

TEST_F(GradebookTest, ARowPerFileWithAByteOrderMarkAndFieldsQuotedAsRfc4180Has)
{
    ASSERT_TRUE(QDir().mkpath(Path(u"group/anna, 2"_s)));
    ASSERT_TRUE(QDir().mkpath(Path(u"group/boris"_s)));
    const QString reference = Write(u"teacher.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n");
    const QString anna = Write(u"group/anna, 2/say \"hi\".txt"_s, " 0 40 10  0  0 10  0\r\n 1 40 10  0  0 10  0\r\n");
    const QString boris = Write(u"group/boris/cube.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10 \"x 20 40  0\r\n");
    const QString vera = Write(u"group/two\nlines.txt"_s, "");
    const QString csv = Path(u"grades.csv"_s);

    const RenderRun run =
        RenderRun::Of({u"--reference"_s, reference, u"--csv"_s, csv, u"-o"_s, Path(u"out"_s), Path(u"group"_s)});

    EXPECT_EQ(run.status, 1) << run.err;
    const QByteArray bytes = ReadBytes(csv);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte order mark";
    EXPECT_TRUE(bytes.contains(R"(/anna, 2/say ""hi"".txt",)")) << "quotes doubled";
    const Rows rows = ParseCsv(QString::fromUtf8(bytes.sliced(3)));
    const QString badNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;
    // The teacher's columns first; an empty model is a problem, in the
    // problem column, and no warning.
    EXPECT_EQ(rows, (Rows{
                        {u"студент"_s, u"вариант"_s, u"вердикт"_s, u"совпало из"_s, u"file"_s, u"folder"_s, u"lines"_s,
                         u"problem"_s, u"line"_s, u"column"_s, u"text"_s, u"matched"_s, u"missing"_s, u"extra"_s,
                         u"warnings"_s},
                        {u"anna, 2"_s,
                         {},
                         u"not passed: missing 1 line"_s,
                         u"1 of 2"_s,
                         anna,
                         u"anna, 2"_s,
                         u"2"_s,
                         {},
                         {},
                         {},
                         {},
                         u"1"_s,
                         u"1"_s,
                         u"0"_s,
                         u"2:2: the same segment as in line 1, column 2"_s},
                        {u"boris"_s,
                         {},
                         u"not passed: error in line 2; missing 1 line"_s,
                         u"1 of 2"_s,
                         boris,
                         u"boris"_s,
                         u"1"_s,
                         badNumbers,
                         u"2"_s,
                         u"10"_s,
                         u"\"x"_s,
                         u"1"_s,
                         u"1"_s,
                         u"0"_s,
                         {}},
                        {vera,
                         {},
                         u"not passed: empty model; missing 2 lines"_s,
                         u"0 of 2"_s,
                         vera,
                         {},
                         u"0"_s,
                         u"empty model"_s,
                         {},
                         {},
                         {},
                         u"0"_s,
                         u"2"_s,
                         u"0"_s,
                         {}},
                    }));
}

} // namespace
