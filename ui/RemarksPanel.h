// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RemarkInText.h"

#include <QDockWidget>

#include <vector>

class QListWidget;
class QListWidgetItem;

// "Замечания": what the line-by-line checks find in the editor's text,
// under the editor along the bottom of the window, and hidden while there
// is nothing to say. A click on a remark selects its text in the editor.
class RemarksPanel : public QDockWidget {
    Q_OBJECT

public:
    // More than a student reads; the rest are counted in a last row.
    static constexpr int kShownRemarks = 200;
    static constexpr int kRows = 5;

    explicit RemarksPanel(QWidget* parent);

    // Shows the remarks, or hides the panel when there are none.
    void showRemarks(const std::vector<RemarkInText>& remarks);

signals:
    // The text in the editor's text, in characters, that a remark is about.
    void remarkChosen(qsizetype start, qsizetype length);

private:
    void choose(QListWidgetItem* item);

    QListWidget* list_ = nullptr;
    std::vector<RemarkInText> remarks_;
};
