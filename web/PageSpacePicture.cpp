// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageSpacePicture.h"

#include "PagePicture.h"
#include "SpacePicture.h"

// Draws the model in space, as the gestures have turned it, into one surface, or for stereo into
// one per eye which are then added up. Resize has to come before Draw, which builds surfaces from
// the stored size, and Draw before Surface, which dereferences picture_. A new size drops both
// surfaces, while Json copes with that and gives an empty list.
void PageSpacePicture::Resize(int deviceWidth, int deviceHeight, double scale)
{
    if (picture_ && deviceWidth == deviceWidth_ && deviceHeight == deviceHeight_ && scale == scale_)
        return;
    deviceWidth_ = deviceWidth;
    deviceHeight_ = deviceHeight;
    scale_ = scale;
    picture_.reset();
    rightEye_.reset();
    // Made only to turn device pixels into the surface's own Width and Height, the units the
    // gestures are given.
    const RgbaSurface sized(deviceWidth, deviceHeight, PagePicture::kBackground, kAxisColor, scale);
    gestures_.Resize(sized.Width(), sized.Height());
}

void PageSpacePicture::Draw()
{
    const Color background = stereo_ ? kStereoBackground : PagePicture::kBackground;
    const Color text = stereo_ ? kStereoText : kAxisColor;
    // The background shows which mode the surface was made for, so switching stereo makes a new
    // one.
    if (!picture_ || picture_->ButtonFace() != background)
        picture_.emplace(deviceWidth_, deviceHeight_, background, text, scale_);
    picture_->ClearTexts();
    if (!stereo_) {
        DrawSpacePicture(*picture_, gestures_.Model(), gestures_.Turn(), SpaceEye::Both);
        return;
    }
    if (!rightEye_)
        rightEye_.emplace(deviceWidth_, deviceHeight_, background, text, scale_);
    DrawSpacePicture(*picture_, gestures_.Model(), gestures_.Turn(), SpaceEye::Left);
    DrawSpacePicture(*rightEye_, gestures_.Model(), gestures_.Turn(), SpaceEye::Right);
    // Only the left eye's texts are given out; these are dropped so that they do not pile up over
    // repeated drawings.
    rightEye_->ClearTexts();
    AddUpEyes(picture_->Pixels().data(), rightEye_->Pixels().data(), picture_->Pixels().size());
}

const RgbaSurface& PageSpacePicture::Surface() const
{
    return *picture_;
}

std::string PageSpacePicture::Json() const
{
    return "{\"texts\":" + PagePicture::TextsJson(picture_ ? picture_->Texts() : std::vector<RgbaSurface::Text>{})
           + '}';
}
