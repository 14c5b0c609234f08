// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Copies.h"
#include "OutputFile.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <optional>
#include <vector>

struct FileResult;

// index.html in the output folder: a report for a browser, offline and on
// its own (no scripts, styles or fonts from elsewhere; the pictures are
// links to the PNG files beside it). The totals at the top, with the
// students who handed in nothing and the models that look copied, then a
// row per model file (and per student who handed in nothing) with the
// student, the variant, the verdict and the lines matched, its folder and
// name, the small picture of its orthogonal drawing (Thumbnail) that opens
// the full one and links to its three views (only pictures this run wrote),
// the lines read, the problem with its place and the text there, the
// comparison counts and the warnings. A column that holds nothing in any row
// is left out. A few lines of script sort the rows by the column whose head
// is clicked and show only the files with problems when the box is ticked;
// the state is kept in the address (#sort=lines, #sort=lines-desc;problems),
// and an address with it opens the report so. Light or dark as the
// browser's colour scheme; a card per row on a narrow screen; A4 landscape on
// paper. It is written as XHTML that HTML parsers read alike, and everything
// that comes from files and names is escaped, control characters shown by
// stand-ins.
//
// Built with the page's core (WIREFRAME_WEB), the report holds the core and
// the page's model-in-space viewer once, and each row its model's lines: a
// click on the small picture shows the model in space in a dialog instead.
//
// The rows go to a temporary file beside it as they come, so that a run of
// any length holds none of them; the report takes its place, the totals
// first, when the run is over, and only if every part was written.
class HtmlReport {
    Q_DECLARE_TR_FUNCTIONS(HtmlReport)

public:
    // reference: the reference's name as shown, or empty.
    HtmlReport(const QString& folder, const QString& reference);

    // Creates the files; false when it cannot.
    bool Open();
    QString Path() const;
    QString ErrorString() const;

    // false when the row could not be written.
    bool Write(const FileResult& result);
    // For the summary.
    void SetCopies(const std::vector<Copies::Group>& copies);
    // Writes the report and puts it in place; false when any of it could not
    // be written, and then no report is left.
    bool Finish();

    // The temporary files of the report that a run ended half way leaves
    // in the folder: its rows, and the report itself.
    static QRegularExpression Temporaries();

    // Escaped for the text of an element or an attribute in quotes.
    static QString Escaped(const QString& text);
    // A relative link to a file below the report's folder.
    static QString Link(const QString& relativePath);

private:
    struct Totals {
        int files = 0;
        int clean = 0;
        int passed = 0;
        // "Сидоров (only cube.docx)".
        QStringList notHandedIn;
        int compared = 0;
        int matched = 0;
        int missing = 0;
        int extra = 0;
        int warnings = 0;
    };

    struct Column {
        // The class of its cells, c-KEY, and the name of its sort in the
        // address.
        QString key;
        // "text" or "number" for a column the rows sort by; empty for none.
        QString type;
        QString head;
        // The look of its cells: "number", "wide" (texts of some length),
        // "views", or empty for a short text.
        QString kind;
    };

    // Left to right.
    static QList<Column> Columns();
    QString ColumnStyle() const;

    // A cell of the column; sort is its data-sort, none when null; filled
    // when it shows a value.
    QString Cell(const QString& key, const QString& sort, const QString& content, bool filled);
    // The number, or a dash for none.
    QString NumberCell(const QString& key, std::optional<int> value);
    QString ViewsCell(const FileResult& result);
    QString Row(const FileResult& result);
    QString Head() const;
    QString Summary() const;
    static QString Script();
    bool Put(const QByteArray& bytes);

    OutputFile file_;
    QString path_;
    QString reference_;
    QTemporaryFile rows_;
    Totals totals_;
    std::vector<Copies::Group> copies_;
    // The columns that hold something in any row.
    QSet<QString> filled_;
    bool failed_ = false;
    // Why the rows' file could not be made.
    int rowsError_ = 0;
};
