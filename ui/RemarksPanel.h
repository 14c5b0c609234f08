// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RemarkInText.h"

#include <QDockWidget>

#include <vector>

class QListWidget;
class QMainWindow;
class QListWidgetItem;

// "Замечания": what the line-by-line checks find in the editor's text,
// under the editor along the bottom of the main window, and hidden while
// there is nothing to say. A click on a remark selects its text in the
// editor. The window grows by the panel where the screen has room, so that
// the drawing area keeps its size and the picture its place, and gives the
// room back when the remarks go, unless the student has resized it since.
class RemarksPanel : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int kRows = 5;

    // Puts itself along the window's bottom.
    explicit RemarksPanel(QMainWindow* window);

public slots:
    // Shows the remarks, or hides the panel when there are none.
    void showRemarks(const std::vector<RemarkInText>& remarks);

signals:
    // The text in the editor's text, in characters, that a remark is about.
    void remarkChosen(qsizetype start, qsizetype length);

private:
    void choose(QListWidgetItem* item);
    void growWindow();
    void shrinkWindow();

    QMainWindow& window_;
    QListWidget* list_ = nullptr;
    std::vector<RemarkInText> remarks_;
    // How much taller the window was made, and how tall that made it.
    int grownBy_ = 0;
    int grownHeight_ = 0;
};
