// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTextLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <climits>

namespace {

// Counts characters since the last white space, so 1000 in a row give false and 1001 give true.
bool HasLongRun(const QString& text)
{
    // A text this short cannot hold a longer run, so ordinary lines skip the scan.
    if (text.size() <= ModelTextLayout::kLongestUnbrokenRun)
        return false;
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > ModelTextLayout::kLongestUnbrokenRun)
            return true;
    }
    return false;
}

void KeepLayoutOfLongLine(const QTextBlock& block)
{
    // block.length() also counts the block's separator, so a line of 4096 characters already
    // qualifies and one of 4095 does not.
    if (block.isValid() && block.length() > ModelTextLayout::kKeptLayoutLength)
        block.layout()->setCacheEnabled(true);
}

} // namespace

ModelTextLayout::ModelTextLayout(QTextDocument* document, const QWidget& viewport)
    : QPlainTextDocumentLayout(document),
      viewport_(viewport)
{
}

QRectF ModelTextLayout::blockBoundingRect(const QTextBlock& block) const
{
    // The plain layout lays a line out when first asked for its place.
    if (block.isValid() && block.layout()->lineCount() == 0) {
        KeepLayoutOfLongLine(block);
        // Must come before the plain call, which lays out only a block that still has no lines:
        // rows made here are kept, and a line without a long run is left to it.
        layOutLongRun(block);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

QSizeF ModelTextLayout::documentSize() const
{
    const QSizeF size = QPlainTextDocumentLayout::documentSize();
    if (!widthMayBeStale_)
        return size;
    const qreal margin = document()->documentMargin();
    qreal widest = viewport_.width();
    // Blocks not yet laid out have no lines and add nothing. With a margin of 4, a row 700 wide in
    // a viewport 600 wide gives 708.
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            widest = std::max(widest, block.layout()->lineAt(i).naturalTextWidth() + 2 * margin);
    return {widest, size.height()};
}

void ModelTextLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument* doc = document();
    const QTextBlock first = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
    // Compared before the new count is stored; a change that splits or joins lines goes to the
    // plain layout below.
    const bool sameBlocks = doc->blockCount() == blockCount_;
    blockCount_ = doc->blockCount();
    KeepLayoutOfLongLine(first);
    // Typing within one line: the plain layout would lay it out again at
    // white space at once.
    if (first == last && sameBlocks && first.isValid() && layOutLongRun(first)) {
        // Set before documentSize() runs, so that the size sent out already comes from the scan of
        // the lines; it stays set from then on.
        widthMayBeStale_ = true;
        emit documentSizeChanged(documentSize());
        emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
        return;
    }
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

bool ModelTextLayout::layOutLongRun(const QTextBlock& block) const
{
    if (!HasLongRun(block.text()))
        return false;
    // As the plain layout lays out a line, but anywhere.
    QTextDocument* doc = document();
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    QTextLayout* layout = block.layout();
    layout->setTextOption(option);
    const qreal margin = doc->documentMargin();
    // A viewport 600 wide with a margin of 4 gives rows of 592; without a width yet, rows are
    // practically unlimited.
    const qreal width = viewport_.width() > 0 ? viewport_.width() - 2 * margin : qreal(INT_MAX);
    const int linesBefore = doc->lineCount();
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        // Negative leading pulls the next row up: height 20 with leading -2.5 advances by 18.
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();
    // doc->lineCount() sums these counts, so this must precede the comparison below; a hidden
    // block counts as no rows.
    const_cast<QTextBlock&>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    // Queued: the editor may be asking while it adjusts its scroll bars to the
    // size, which it would then do again within.
    if (doc->lineCount() != linesBefore) {
        // As context object, self makes Qt drop the queued call if the layout is destroyed first.
        auto* self = const_cast<ModelTextLayout*>(this);
        QMetaObject::invokeMethod(
            self, [self] { emit self->documentSizeChanged(self->documentSize()); }, Qt::QueuedConnection);
    }
    return true;
}
