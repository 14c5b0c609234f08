// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

using namespace Qt::StringLiterals;

namespace {

// Run with QT_SCALE_FACTOR=2 (a test of its own in tests/CMakeLists.txt).
class HighDpiWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        if (form->devicePixelRatioF() == 1.0)
            GTEST_SKIP() << "needs a screen scale above 1, such as QT_SCALE_FACTOR=2";
    }
};

TEST_F(HighDpiWindowTest, DrawsAtTheScreensResolution)
{
    WriteBytes(Path(u"noname.txt"_s), " 0 40 10  0  0 10  0\r\n");
    user.Choose(Control::kShowAllLines);

    const double ratio = form->devicePixelRatioF();
    const QImage picture = user.Area()->image();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), (QSizeF(user.Area()->size()) * ratio).toSize());
    // Line 0 in plan, (360,210) to (400,210): one logical pixel thick, as
    // many device pixels.
    int thickness = 0;
    for (int y = int(205 * ratio); y < int(215 * ratio); ++y)
        thickness += picture.pixel(int(380 * ratio), y) == kRed;
    EXPECT_EQ(thickness, int(ratio));
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
