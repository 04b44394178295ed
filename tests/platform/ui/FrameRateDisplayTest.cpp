#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/FrameRateDisplay.h"

namespace sw::test {
namespace {

class FrameRate : public WidgetTest {};

// The read-out counts real frames, so a clock stepped at 60 Hz shows 60 fps whatever the
// game's time scale; it changes once a whole second has been counted.
TEST_F(FrameRate, ShowsTheRealFrameRateOnceASecondOverEveryPanel) {
    world().time().SetTimeScale(3);
    FrameRateDisplay& display = FrameRateDisplay::Show();
    EXPECT_EQ(&FrameRateDisplay::Show(), &display);  // one read-out however often it is asked
    EXPECT_EQ(display.text(), "FPS: 0");
    Step(50);
    EXPECT_EQ(display.text(), "FPS: 0");
    Step(15);
    EXPECT_EQ(display.text(), "FPS: 60");

    auto* canvas = display.gameObject().GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->level(), Canvas::kCanvasLevel);
}

// Pixels on any window: the box's top-left corner 50 px left of the middle and 100 px above
// the bottom edge, 200 px square.
TEST_F(FrameRate, SitsBelowTheMiddleAtTheSamePixelSizeOnAnyWindow) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1080, 1920}, Case{540, 960}, Case{1280, 720}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        RenderScene::Instance().SetScreenSize(c.w, c.h);
        FrameRateDisplay& display = FrameRateDisplay::Show();
        Step();
        Transform* label = display.transform().Find("Text");
        ASSERT_NE(label, nullptr);
        Rect r = ScreenRect(label->gameObject());
        EXPECT_NEAR(r.x, c.w / 2.0f - 50, 1);
        EXPECT_NEAR(r.y, c.h - 100, 1);  // pixels from the top
        EXPECT_NEAR(r.width, 200, 1);
    }
}

TEST_F(FrameRate, RedBelowThirtyYellowBelowFortyFiveGreenFromThere) {
    struct Case {
        double fps;
        Color color;
    };
    const Color red{1, 0, 0, 1}, yellow{1, 0.92f, 0.016f, 1}, green{0, 1, 0, 1};
    for (Case c : {Case{29.9, red}, Case{30, yellow}, Case{44.9, yellow}, Case{45, green}}) {
        SCOPED_TRACE(c.fps);
        Color got = FrameRateDisplay::ColorOf(c.fps);
        EXPECT_FLOAT_EQ(got.r, c.color.r);
        EXPECT_FLOAT_EQ(got.g, c.color.g);
        EXPECT_FLOAT_EQ(got.b, c.color.b);
    }
}

TEST_F(FrameRate, HiddenItLeavesTheScreen) {
    FrameRateDisplay::Show();
    EXPECT_TRUE(FrameRateDisplay::IsShown());
    FrameRateDisplay::Hide();
    EXPECT_FALSE(FrameRateDisplay::IsShown());
    FrameRateDisplay::Show();
    EXPECT_TRUE(FrameRateDisplay::IsShown());
}

}  // namespace
}  // namespace sw::test
