// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RemarksPanel.h"

#include <QLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

RemarksPanel::RemarksPanel(QMainWindow* window) : QDockWidget(QStringLiteral("Замечания"), window), window_(*window)
{
    setObjectName(QStringLiteral("RemarksDock"));
    // Part of the window, there while there is something to say.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Remarks"));
    list_->setAccessibleName(QStringLiteral("Замечания"));
    list_->setUniformItemSizes(true);
    // Five rows: enough to see what is wrong, little taken from the picture.
    list_->setFixedHeight(kRows * (list_->fontMetrics().height() + 2) + 2 * list_->frameWidth());
    setWidget(list_);
    // A click, or Enter on the remark the arrow keys went to.
    connect(list_, &QListWidget::itemClicked, this, &RemarksPanel::choose);
    connect(list_, &QListWidget::itemActivated, this, &RemarksPanel::choose);
    window->addDockWidget(Qt::BottomDockWidgetArea, this);
    hide();
}

void RemarksPanel::choose(QListWidgetItem* item)
{
    const int row = list_->row(item);
    if (row >= 0 && row < int(remarks_.size()))
        emit remarkChosen(remarks_[size_t(row)].start, remarks_[size_t(row)].length);
}

void RemarksPanel::showRemarks(const std::vector<RemarkInText>& remarks)
{
    // The first ones; the rest are counted in a last row.
    remarks_.assign(remarks.begin(), remarks.begin() + ShownRemarks(remarks.size()));
    list_->clear();
    for (const RemarkInText& remark : remarks_)
        list_->addItem(remark.text);
    if (const QString lastRow = RemarksLastRow(remarks.size()); !lastRow.isEmpty())
        list_->addItem(lastRow);
    const bool shown = !remarks.empty();
    if (shown == !isHidden())
        return;
    if (shown)
        growWindow();
    else
        shrinkWindow();
}

void RemarksPanel::growWindow()
{
    QWidget* area = window_.centralWidget();
    const int areaHeight = area->height();
    show();
    if (window_.isMaximized() || window_.isFullScreen())
        return;
    // What the panel takes from the drawing area, laid out now.
    window_.layout()->activate();
    const QRect available = window_.screen()->availableGeometry();
    grownBy_ = std::clamp(available.height() - window_.frameGeometry().height(), 0, areaHeight - area->height());
    window_.resize(window_.width(), window_.height() + grownBy_);
    grownHeight_ = window_.height();
    // Up where the screen ends below.
    if (const int below = window_.frameGeometry().bottom() - available.bottom(); below > 0)
        window_.move(window_.x(), window_.y() - below);
}

void RemarksPanel::shrinkWindow()
{
    hide();
    if (grownBy_ > 0 && window_.height() == grownHeight_ && !window_.isMaximized() && !window_.isFullScreen())
        window_.resize(window_.width(), window_.height() - grownBy_);
    grownBy_ = 0;
}
