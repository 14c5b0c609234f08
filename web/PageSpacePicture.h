// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RgbaSurface.h"
#include "SpaceGestures.h"

#include <optional>
#include <string>

// The model in space for the page, as the window's "Модель в пространстве"
// shows it: the student's gestures (SpaceGestures) and the picture drawn by
// DrawSpacePicture into RGBA pixels of the canvas's size at the screen's
// resolution, in the window's colours, its letters left for the page to
// draw (RgbaSurface::Texts); or the stereo pair added up on black.
class PageSpacePicture {
public:
    // The window's stereo pair: black behind it, its letters light grey.
    static constexpr Color kStereoBackground{0, 0, 0};
    static constexpr Color kStereoText{192, 192, 192};

    SpaceGestures& Gestures() { return gestures_; }
    void SetStereo(bool stereo) { stereo_ = stereo; }

    // The canvas's size in device pixels, and the device pixels per CSS
    // pixel: a new size is the gestures' new size.
    void Resize(int deviceWidth, int deviceHeight, double scale);
    // The picture at the last size.
    void Draw();

    const RgbaSurface& Surface() const;
    // The letters as PagePicture::Json gives its texts: {"texts": [...]}.
    std::string Json() const;

private:
    SpaceGestures gestures_;
    bool stereo_ = false;
    std::optional<RgbaSurface> picture_;
    // The right eye's picture of the stereo pair, added to the left eye's.
    std::optional<RgbaSurface> rightEye_;
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    double scale_ = 1;
};
