// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RemarksPanel.h"

#include <QListWidget>

#include <algorithm>

RemarksPanel::RemarksPanel(QWidget* parent) : QDockWidget(QStringLiteral("Замечания"), parent)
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
    remarks_.assign(remarks.begin(), remarks.begin() + std::min<std::ptrdiff_t>(kShownRemarks, remarks.size()));
    list_->clear();
    for (const RemarkInText& remark : remarks_)
        list_->addItem(remark.text);
    if (remarks.size() > remarks_.size())
        list_->addItem(QStringLiteral("… и ещё %1").arg(remarks.size() - remarks_.size()));
    setVisible(!remarks.empty());
}
