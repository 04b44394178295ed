#include <vector>

#include "platform/ui/Slider.h"
#include "platform/ui/WidgetFixture.h"

namespace sw::test {
namespace {

// An 800-unit volume slider: a track, a fill and a 60-unit handle running in it.
class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* root = Panel("Volume", {800, 60});
        track_ = Widget("Track", {0, 0}, {}, &root->transform());
        track_->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        fill_ = Panel("Fill", {0, 0}, {}, &track_->transform());
        handle_ = Panel("Handle", {60, 20}, {}, &track_->transform());
        slider_ = root->AddComponent<Slider>();
        slider_->SetFillRect(fill_->GetComponent<RectTransform>());
        slider_->SetHandleRect(handle_->GetComponent<RectTransform>());
        slider_->AddListener([this](float v) { heard_.push_back(v); });
    }
    // A point on the track, `t` of the way from its left end.
    Vector2 At(float t) {
        Rect r = ScreenRect(*track_);
        return {r.x + t * r.width, r.y + r.height / 2};
    }

    GameObject *track_ = nullptr, *fill_ = nullptr, *handle_ = nullptr;
    Slider* slider_ = nullptr;
    std::vector<float> heard_;
};

TEST_F(SliderTest, DraggingToAPointSetsTheValueThere) {
    struct Case {
        float min, max;
        bool whole;
        SliderDirection direction;
        float press, dragTo;  // along the track from its left end
        float value;
    };
    const Case cases[] = {
        {0, 1, false, SliderDirection::LeftToRight, 0.2f, 0.75f, 0.75f},
        {0, 10, true, SliderDirection::LeftToRight, 0.2f, 0.44f, 4},
        {0, 10, true, SliderDirection::LeftToRight, 0.2f, 0.46f, 5},
        {0, 100, false, SliderDirection::LeftToRight, 0.2f, 1.3f, 100},  // past the end
        {0, 100, false, SliderDirection::LeftToRight, 0.5f, -0.4f, 0},
        {-20, 20, true, SliderDirection::LeftToRight, 0.5f, 0.25f, -10},
        {0, 1, false, SliderDirection::RightToLeft, 0.5f, 0.25f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " to " << c.dragTo);
        slider_->SetDirection(c.direction);
        slider_->SetRange(c.min, c.max);
        slider_->SetWholeNumbers(c.whole);
        // Start the handle at an end the press does not touch.
        slider_->SetValueWithoutNotify(c.press < 0.5f ? c.max : c.min);
        heard_.clear();
        Drag(At(c.press), At(c.dragTo));
        EXPECT_NEAR(slider_->value(), c.value, 1e-4f);
        ASSERT_FALSE(heard_.empty());
        EXPECT_FLOAT_EQ(heard_.back(), slider_->value());
        EXPECT_FALSE(slider_->pressed());

        // The fill covers the value's share of the track from its start, and the handle sits
        // on the fill's far end.
        Rect track = ScreenRect(*track_), fill = ScreenRect(*fill_);
        float n = (c.value - c.min) / (c.max - c.min);
        EXPECT_NEAR(fill.width, n * track.width, 0.5f);
        bool fromRight = c.direction == SliderDirection::RightToLeft;
        float end = fromRight ? fill.x : fill.xMax();
        EXPECT_NEAR(fromRight ? fill.xMax() : fill.x, fromRight ? track.xMax() : track.x, 0.5f);
        EXPECT_NEAR(Center(*handle_).x, end, 0.5f);
    }
}

TEST_F(SliderTest, GrabbingTheHandleMovesItByThePointersMovementOnly) {
    slider_->SetValue(0.5f);
    Vector2 grab = Center(*handle_) + Vector2{20, 0};  // off its centre
    Press(grab);
    EXPECT_FLOAT_EQ(slider_->value(), 0.5f) << "a press on the handle does not jump it";
    EXPECT_TRUE(slider_->pressed());
    // Far off the track vertically it still follows along the track.
    MoveTo(grab, grab + Vector2{80, 300});
    Release(grab + Vector2{80, 300});
    EXPECT_NEAR(slider_->value(), 0.6f, 1e-4f);
}

TEST_F(SliderTest, ALockedSliderKeepsItsValueAndValuesStayInRange) {
    slider_->SetInteractable(false);
    slider_->SetValue(0.3f);
    heard_.clear();
    Drag(At(0.9f), At(0.1f));
    EXPECT_FLOAT_EQ(slider_->value(), 0.3f);
    EXPECT_TRUE(heard_.empty());

    // Code setting it is held to the range and told only of changes.
    slider_->SetRange(0, 10);
    slider_->SetWholeNumbers(true);
    heard_.clear();
    for (float v : {12.0f, 12.0f, -3.0f, 6.6f})
        slider_->SetValue(v);
    EXPECT_EQ(heard_, (std::vector<float>{10, 0, 7}));
}

}  // namespace
}  // namespace sw::test
