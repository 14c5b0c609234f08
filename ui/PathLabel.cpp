// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

const QString kEllipsis = QStringLiteral("…");

} // namespace

PathLabel::PathLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

QString PathLabel::elided(const QString& path, const QFontMetrics& metrics, int width)
{
    auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    if (fits(path))
        return path;

    const QStringList parts = path.split(u'/');
    const qsizetype count = parts.size();
    if (count > 2) {
        // The first folder ("/home" or "work") stays where there is room for
        // it; then as many folders next to the file as fit.
        const qsizetype headParts = parts.front().isEmpty() ? 2 : 1;
        for (const qsizetype keepHead : {headParts, qsizetype(0)}) {
            const QString head = keepHead > 0 ? parts.mid(0, keepHead).join(u'/') + u'/' : QString();
            QString best;
            for (qsizetype tailParts = 1; keepHead + tailParts < count; ++tailParts) {
                const QString candidate = head + kEllipsis + u'/' + parts.mid(count - tailParts).join(u'/');
                if (!fits(candidate))
                    break;
                best = candidate;
            }
            if (!best.isEmpty())
                return best;
        }
    }
    // Not even the file's name fits: keep its end.
    return metrics.elidedText(path, Qt::ElideLeft, width);
}

QSize PathLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void PathLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin() + 2, margin(), -margin() - 2, -margin());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(),
                          elided(text(), fontMetrics(), area.width()), foregroundRole());
}
