#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/FrameRateDisplay.h"

namespace sw::test {
namespace {

class FrameRate : public WidgetTest {};

// The read-out counts real frames, so a clock stepped at 60 Hz shows 60 fps whatever the
// game's time scale.
TEST_F(FrameRate, ShowsTheRealFrameRateInTheTopLeftCornerOverEveryPanel) {
    world().time().SetTimeScale(3);
    FrameRateDisplay& display = FrameRateDisplay::Show();
    EXPECT_EQ(&FrameRateDisplay::Show(), &display);  // one read-out however often it is asked
    EXPECT_EQ(display.text(), "-- fps");
    Step(31);
    EXPECT_EQ(display.text(), "60 fps  17 ms");

    auto* canvas = display.gameObject().GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->level(), Canvas::kCanvasLevel);
    Transform* label = display.transform().Find("Text");
    ASSERT_NE(label, nullptr);
    Rect r = ScreenRect(label->gameObject());
    EXPECT_LT(r.x, 100);
    EXPECT_LT(r.y, 100);  // pixels from the top
}

}  // namespace
}  // namespace sw::test
