// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions of the page's model in space (PageSpacePicture), each on a
// viewer that SpaceCreate makes: the page and the teacher's report may show
// more than one. Numbers stand for the choices as the browser gives them.

#include "ModelReading.h"
#include "PageSpacePicture.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

extern "C" {

// A new viewer, its turn the isometric direction as the window's starts.
EMSCRIPTEN_KEEPALIVE PageSpacePicture* SpaceCreate()
{
    return new PageSpacePicture;
}

// The model in the text's bytes, as the core reads it, with line
// selectedLine (0..49) shown selected, or none for another number; the turn
// stays.
EMSCRIPTEN_KEEPALIVE void SpaceShow(PageSpacePicture* viewer, const char* bytes, int size, int selectedLine)
{
    WireframeModel model = ModelReading::Of(std::string_view(bytes, std::size_t(size))).model;
    model.currentLine = selectedLine >= 0 && selectedLine < WireframeModel::kCapacity ? selectedLine : -1;
    viewer->Gestures().ShowModel(model);
}

// 0 "Изометрия", 1 "Диметрия", 2 "Спереди", 3 "Сверху", 4 "Слева".
EMSCRIPTEN_KEEPALIVE void SpaceChoose(PageSpacePicture* viewer, int direction)
{
    if (direction >= 0 && direction <= int(SpaceGestures::Direction::Left))
        viewer->Gestures().Choose(SpaceGestures::Direction(direction));
}

EMSCRIPTEN_KEEPALIVE void SpaceFit(PageSpacePicture* viewer)
{
    viewer->Gestures().Fit();
}

// A move of the pointer by (dx, dy) CSS pixels with a button held: 0 the
// main (left) button, 1 the middle one, 2 the other (right), as
// MouseEvent.button numbers them.
EMSCRIPTEN_KEEPALIVE void SpaceDrag(PageSpacePicture* viewer, int button, int dx, int dy)
{
    using Button = SpaceGestures::Button;
    viewer->Gestures().Drag(button == 0 ? Button::Left : button == 1 ? Button::Middle : Button::Right, dx, dy);
}

// The wheel by angle (120 a notch, positive away from the student) at
// (x, y) in CSS pixels from the canvas's corner; 1 when the picture changed.
EMSCRIPTEN_KEEPALIVE int SpaceWheel(PageSpacePicture* viewer, int angle, double x, double y)
{
    return viewer->Gestures().Wheel(angle, x, y) ? 1 : 0;
}

// 0 left, 1 right, 2 up, 3 down (the arrows), 4 plus, 5 minus.
EMSCRIPTEN_KEEPALIVE void SpacePress(PageSpacePicture* viewer, int key)
{
    if (key >= 0 && key <= int(SpaceGestures::Key::Minus))
        viewer->Gestures().Press(SpaceGestures::Key(key));
}

EMSCRIPTEN_KEEPALIVE void SpaceSetStereo(PageSpacePicture* viewer, int stereo)
{
    viewer->SetStereo(stereo != 0);
}

// The picture as deviceWidth x deviceHeight RGBA pixels at scale device
// pixels per CSS pixel; SpaceTextsAsJson gives the letters the page adds.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* SpaceDraw(PageSpacePicture* viewer, int deviceWidth, int deviceHeight,
                                                   double scale)
{
    viewer->Resize(deviceWidth, deviceHeight, scale);
    viewer->Draw();
    return viewer->Surface().Pixels().data();
}

EMSCRIPTEN_KEEPALIVE const char* SpaceTextsAsJson(PageSpacePicture* viewer)
{
    static std::string json;
    json = viewer->Json();
    return json.c_str();
}
}
