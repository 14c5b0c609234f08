// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class QFontMetrics;

// A label for a file's path that, when the path is too long for it, leaves
// out folders from the middle ("/home/…/ivanov/cube.txt"), so the file's own
// name stays visible. text() is always the whole path.
class PathLabel : public QLabel {
    Q_OBJECT

public:
    explicit PathLabel(const QString& text, QWidget* parent = nullptr);

    // The path as it fits into width pixels in the font.
    static QString elided(const QString& path, const QFontMetrics& metrics, int width);

    // A long path must not widen the window.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
