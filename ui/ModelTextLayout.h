// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextDocumentLayout>

class QWidget;

// How the model editor lays out its lines: wrapped at white space, so that
// no number is split and the rows stay the file's lines, but a line holding
// a run of more than kLongestUnbrokenRun characters without white space is
// broken anywhere. Laid out at white space, such a run would be one row as
// wide as the run, drawn in full at every blink of the cursor; broken at
// white space first and anywhere only where that fails, its layout would take
// time that grows with the square of its length.
// Long lines keep their layout between paints, so that the blinking cursor in
// a model typed on one line does not lay all of it out again.
class ModelTextLayout : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    static constexpr int kLongestUnbrokenRun = 1000;
    static constexpr int kKeptLayoutLength = 4096;

    // The editor lays its text out at the width of its viewport.
    ModelTextLayout(QTextDocument* document, const QWidget& viewport);

    QRectF blockBoundingRect(const QTextBlock& block) const override;
    QSizeF documentSize() const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // Lays out a line with a long run anywhere; false for other lines,
    // which the plain layout lays out at white space.
    bool layOutLongRun(const QTextBlock& block) const;

    const QWidget& viewport_;
    int blockCount_ = 1;
    // A line was laid out again without the plain layout, whose widest line
    // may since have become one of them.
    bool widthMayBeStale_ = false;
};
