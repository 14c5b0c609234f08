// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DrawingArea;
class QWidget;
class UserDialogs;
struct WireframeModel;

// "Сравнить с эталоном...": the model against the teacher's reference model
// file, segment by segment. The picture marks each line and a message gives
// the counts; the current file, the editor and the model stay as they are.
class ReferenceComparison {
public:
    ReferenceComparison(UserDialogs& dialogs, QWidget& window, DrawingArea& area);

    // Throws CommandError when the reference cannot be read.
    void Compare(const WireframeModel& model);

private:
    UserDialogs& dialogs_;
    QWidget& window_;
    DrawingArea& area_;
};
