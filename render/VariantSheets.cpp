// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VariantSheets.h"

#include "AnswerPage.h"
#include "EditorFile.h"
#include "FileCheck.h"
#include "FileReadError.h"
#include "InvisibleCharacters.h"
#include "LocalFileName.h"
#include "ModelChecks.h"
#include "ModelFileList.h"
#include "PdfPages.h"
#include "PictureRoutines.h"
#include "Projection.h"
#include "ReadFailure.h"
#include "ReportWriter.h"
#include "SheetPage.h"
#include "ViewKind.h"
#include "WireframeModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <ostream>

namespace {

// The digits from i on, advancing i past them, without leading zeros.
QStringView DigitsAt(QStringView text, qsizetype& i)
{
    const qsizetype from = i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    QStringView digits = text.sliced(from, i - from);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

// Variant 2 before variant 10: runs of digits by their value, the rest as
// text without regard to case, whatever collation the locale has.
bool NameBefore(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const QStringView x = DigitsAt(a, i);
            const QStringView y = DigitsAt(b, j);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int order = x.compare(y); order != 0)
                return order < 0;
            continue;
        }
        if (const int order = a.sliced(i, 1).compare(b.sliced(j, 1), Qt::CaseInsensitive); order != 0)
            return order < 0;
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

// A sheet of an earlier run for a variant that now has none would be
// handed out as current: it goes. Returns what became of it, in words, to
// follow the variant's line; nothing when there was none.
QString WithoutEarlier(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile earlier(path);
    return earlier.remove()
               ? VariantSheets::tr("; the earlier %1 removed").arg(path)
               : VariantSheets::tr("; the earlier %1 could not be removed: %2").arg(path, earlier.errorString());
}

struct ReadVariant {
    const VariantSheets::Variant* variant;
    WireframeModel model;
    QStringList lines;
};

// The isometric picture of a model, with the extent of the model's room
// (0 to 100 on every axis) at positive pixels, so that every variant is
// drawn at one scale.
AnswerPage::Content AnswerOf(const ReadVariant& read)
{
    WireframeModel shown = read.model;
    shown.viewKind = static_cast<int>(ViewKind::Isometric);
    shown.originX = 0;
    shown.originY = 0;
    const auto projection = MakeProjection(shown);
    QRect room;
    for (const std::int32_t x : {0, 100})
        for (const std::int32_t y : {0, 100})
            for (const std::int32_t z : {0, 100}) {
                const ScreenPoint p = projection->Project(0, {x, y, z});
                room |= QRect(int(p.x), int(p.y), 1, 1);
            }
    shown.originX = -room.left();
    shown.originY = -room.top();
    AnswerPage::Content page;
    page.heading = VariantSheets::Caption(read.variant->name) + QStringLiteral(" — ")
                   + LocalFileName::ForDisplay(QFileInfo(read.variant->path).fileName());
    page.lines = read.lines;
    page.drawing = [shown](DrawingSurface& surface) { DrawModel(surface, shown, kLineColor); };
    page.extent = room.translated(-room.topLeft());
    return page;
}

} // namespace

QString VariantSheets::Caption(const QString& variant)
{
    return QStringLiteral("Лабораторная работа № 1 · Вариант %1").arg(variant);
}

std::optional<std::vector<VariantSheets::Variant>> VariantSheets::Find(const QString& folder, QString& error)
{
    const std::vector<ModelSource> sources = ModelFileList::Find({folder});
    // A name that is no folder comes back as a file to read.
    if (sources.size() == 1 && !sources.front().folderProblem && sources.front().path == folder) {
        error = tr("the variants' folder %1 is no folder.").arg(LocalFileName::ForDisplay(folder));
        return std::nullopt;
    }
    std::vector<Variant> variants;
    for (const ModelSource& source : sources) {
        if (source.folderProblem) {
            error = tr("the variants' folder %1: %2").arg(LocalFileName::ForDisplay(folder), *source.folderProblem);
            return std::nullopt;
        }
        // The variants are the folder's own files.
        if (source.outputFolder.isEmpty())
            variants.push_back({source.path, source.stem});
    }
    if (variants.empty()) {
        error = tr("the variants' folder %1 holds no model file *.txt.").arg(LocalFileName::ForDisplay(folder));
        return std::nullopt;
    }
    std::stable_sort(variants.begin(), variants.end(),
                     [](const Variant& a, const Variant& b) { return NameBefore(a.name, b.name); });
    QHash<QString, QString> sheets{{AnswersName(), QString()}};
    for (const Variant& variant : variants) {
        const QString sheet = variant.name + QStringLiteral(".pdf");
        const auto owner = sheets.constFind(sheet);
        if (owner != sheets.constEnd()) {
            error = owner->isEmpty()
                        ? tr("the variant %1 would have the answers' file %2 as its sheet.")
                              .arg(LocalFileName::ForDisplay(variant.path), sheet)
                        : tr("the variants %1 and %2 would both have the sheet %3.")
                              .arg(LocalFileName::ForDisplay(*owner), LocalFileName::ForDisplay(variant.path), sheet);
            return std::nullopt;
        }
        sheets.insert(sheet, variant.path);
    }
    return variants;
}

bool VariantSheets::Write(const std::vector<Variant>& variants, const QString& folder, std::ostream& out)
{
    const QDir sheets(folder);
    bool whole = true;
    std::vector<ReadVariant> answers;
    for (const Variant& variant : variants) {
        ReadVariant read{&variant, {}, {}};
        const FileResult result = FileCheck::Load(variant.path, read.model);
        QString line = ReportWriter::FileLine(result);
        if (result.HasProblem()) {
            // An empty model is a warning to the check, but there is
            // nothing to hand out.
            if (result.ProblemText().isEmpty() && ModelChecks::IsEmptyModel(result.report))
                line += ReportWriter::tr("; problem: %1").arg(ModelChecks::EmptyModel());
            line =
                tr("%1; no sheet").arg(line) + WithoutEarlier(sheets.filePath(variant.name + QStringLiteral(".pdf")));
            out << (line + u'\n').toStdString() << std::flush;
            whole = false;
            continue;
        }
        const QString path = sheets.filePath(variant.name + QStringLiteral(".pdf"));
        const SheetPage::Content sheet{[model = read.model](DrawingSurface& surface) {
                                           WireframeModel shown = model;
                                           shown.viewKind = static_cast<int>(ViewKind::Orthogonal);
                                           shown.originX = SheetPage::kOrigin.x();
                                           shown.originY = SheetPage::kOrigin.y();
                                           DrawModel(surface, shown, kLineColor);
                                       },
                                       Caption(variant.name)};
        const PictureFile::Written written = PdfPages::Write(
            path, sheet.caption, SheetPage::Layout(), 1,
            [&](QPainter& painter, const QRectF& paper, int) { SheetPage::PaintPage(painter, paper, sheet); });
        if (written) {
            line += tr(" → %1").arg(path);
        } else {
            line += QStringLiteral("; ") + ReadFailure::CannotWrite(path, written.error);
            whole = false;
        }
        out << (line + u'\n').toStdString() << std::flush;
        // The text as the file holds it; FileCheck::Load keeps none. The
        // file was read a moment ago; a second read that fails now shows
        // why in place of the text.
        try {
            QString text = EditorFile::Load(variant.path).text;
            // A line break at the end ends the last line; no line follows.
            if (text.endsWith(u'\n'))
                text.chop(1);
            read.lines = text.split(u'\n');
        } catch (const FileReadError& error) {
            read.lines = QStringList{ReadFailure::OfFile(result.file, error)};
        }
        for (QString& text : read.lines)
            text = InvisibleCharacters::Shown(text);
        answers.push_back(std::move(read));
    }

    const QString path = sheets.filePath(AnswersName());
    std::vector<AnswerPage::Content> pages;
    for (const ReadVariant& read : answers)
        pages.push_back(AnswerOf(read));
    // Without a variant that reads, there is nothing to answer.
    if (pages.empty()) {
        if (const QString removed = WithoutEarlier(path); !removed.isEmpty())
            out << (tr("%1: no variant to answer").arg(path) + removed + u'\n').toStdString() << std::flush;
        return false;
    }
    const PictureFile::Written written =
        PdfPages::Write(path, tr("Answers"), AnswerPage::Layout(), int(pages.size()),
                        [&](QPainter& painter, const QRectF& paper, int index) {
                            AnswerPage::PaintPage(painter, paper, pages[std::size_t(index)]);
                        });
    if (!written) {
        out << (ReadFailure::CannotWrite(path, written.error) + u'\n').toStdString() << std::flush;
        return false;
    }
    out << tr("%1: the answers, a page for each sheet\n").arg(path).toStdString() << std::flush;
    return whole;
}
