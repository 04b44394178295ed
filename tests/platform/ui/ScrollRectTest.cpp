/*
 * Scrolls a masked list of button rows with simulated drags, flicks and wheel turns, and checks
 * where the content ends up and which rows were clicked. The fixture builds the list empty; each
 * test adds its rows first, which also runs the layout so that the content has its full height
 * before any input. Positions are read as the distance the content has moved up from the top.
 * Scrolling starts out clamped and without inertia, and tests that need other behaviour switch it
 * on themselves.
 */
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/WidgetFixture.h"

namespace sw::test {
namespace {

// A 600 x 400 list, masked, of 100-unit rows that are buttons, stacked by a layout group that
// grows the content to fit them.
class ScrollRectTest : public WidgetTest {
protected:
    static constexpr float kRow = 100;

    void SetUp() override {
        WidgetTest::SetUp();
        list_ = Panel("List", {600, 400});
        list_->AddComponent<RectMask>();
        scroll_ = list_->AddComponent<ScrollRect>();
        content_ = Widget("Content", {0, 0}, {}, &list_->transform());
        auto* rt = content_->GetComponent<RectTransform>();
        // Stretched along the view's top edge with the pivot at its own top, the content takes the
        // list's width and grows downwards. Its anchored y is then 0 at the top and rises as the
        // rows move up, which is what Scrolled() relies on.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        auto* layout = content_->AddComponent<VerticalLayoutGroup>();
        layout->SetFitHeight(true);
        scroll_->SetContent(rt);
        scroll_->SetMovementType(ScrollMovement::Clamped);
        scroll_->SetInertia(false);
    }
    void AddRows(int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* row =
                Panel("Row" + std::to_string(i), {0, kRow}, {}, &content_->transform());
            // The listener keeps the row's index, not a reference to its counter, because later
            // push_backs may move the vector's storage.
            clicks_.push_back(0);
            row->AddComponent<Button>()->AddListener(
                [this, i] { ++clicks_[static_cast<size_t>(i)]; });
        }
        UiSystem::Instance().Layout();
    }
    // How far the content has moved up from the top.
    float Scrolled() const { return content_->GetComponent<RectTransform>()->anchoredPosition().y; }
    Rect View() { return ScreenRect(*list_); }
    Vector2 ViewPoint(float fromTop) {
        Rect v = View();
        return {v.x + v.width / 2, v.y + fromTop};
    }

    GameObject *list_ = nullptr, *content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    std::vector<int> clicks_;
};

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsAndDoesNotClickIt) {
    AddRows(10);
    struct Case {
        float up;  // units the finger moves up
        bool clicks;
        float scrolled;
    };
    // The threshold is 24 units: a shaky tap still taps.
    for (Case c : {Case{0, true, 0}, Case{10, true, 0}, Case{150, false, 150}}) {
        SCOPED_TRACE(c.up);
        // 1 is the top of the list and 0 the bottom, so each case starts unscrolled.
        scroll_->SetVerticalNormalizedPosition(1);
        clicks_.assign(clicks_.size(), 0);
        Vector2 from = ViewPoint(150);  // on row 1
        // Screen y runs downwards, so moving the finger up subtracts. Once past the threshold the
        // content follows the whole movement: 150 units of drag scroll 150, not 150 - 24.
        Drag(from, from - Vector2{0, c.up});
        EXPECT_EQ(clicks_[1], c.clicks ? 1 : 0);
        EXPECT_NEAR(Scrolled(), c.scrolled, 0.01f);
        auto* b = content_->transform().GetChild(1)->gameObject().GetComponent<Button>();
        EXPECT_FALSE(b->pressed());
    }
}

TEST_F(ScrollRectTest, TheContentStaysWithinTheViewOrSpringsBackIntoIt) {
    AddRows(10);  // 1000 units of rows in a 400-unit view: 600 to scroll
    struct Case {
        ScrollMovement movement;
        float up;
        float heldMin, heldMax;  // where it is with the finger still down
        float settled;           // a second after letting go
    };
    // Dragging 900 up is 300 past the end. Clamped stops at 600, Elastic goes beyond it but lags
    // behind the finger and returns to 600, and Unrestricted stays at 900.
    const Case cases[] = {
        {ScrollMovement::Clamped, 900, 600, 600, 600},
        {ScrollMovement::Clamped, -300, 0, 0, 0},
        {ScrollMovement::Elastic, 900, 610, 899, 600},
        {ScrollMovement::Elastic, -300, -299, -10, 0},
        {ScrollMovement::Unrestricted, 900, 900, 900, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "movement " << static_cast<int>(c.movement) << " up " << c.up);
        scroll_->SetMovementType(c.movement);
        scroll_->SetVerticalNormalizedPosition(1);
        Vector2 from = ViewPoint(200), to = from - Vector2{0, c.up};
        // Press, move and release are separate here so that the position can be read while the
        // finger is still down.
        Press(from);
        MoveTo(from, to);
        EXPECT_GE(Scrolled(), c.heldMin - 0.01f);
        EXPECT_LE(Scrolled(), c.heldMax + 0.01f);
        Release(to);
        StepSeconds(1);
        EXPECT_NEAR(Scrolled(), c.settled, 0.5f);
    }
}

TEST_F(ScrollRectTest, AFlickGlidesOnSlowingDownUntilItStops) {
    // Sixty rows are 6000 units in a 400-unit view, which leaves 5600 to scroll and so plenty of
    // room for the glide.
    AddRows(60);
    scroll_->SetInertia(true);
    Vector2 from = ViewPoint(300);
    Press(from);
    MoveTo(from, from - Vector2{0, 200}, 4);  // 50 units a frame
    Release(from - Vector2{0, 200});
    // The huge first value lets the first frame pass the slowing-down check, as there is no
    // earlier step to compare with.
    float last = Scrolled(), lastStep = 1e9f;
    EXPECT_GT(last, 200) << "gliding from the frame it was let go";
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        float step = Scrolled() - last;
        EXPECT_GT(step, 0) << "frame " << frame;
        EXPECT_LE(step, lastStep + 1e-3f) << "frame " << frame;
        last = Scrolled();
        lastStep = step;
    }
    StepSeconds(10);
    // Exactly zero, not merely small: the glide has to end, or the position would still creep in
    // the step below.
    EXPECT_EQ(scroll_->velocity().y, 0);
    float stopped = Scrolled();
    Step();
    EXPECT_EQ(Scrolled(), stopped);
    EXPECT_GT(stopped, 400);
}

TEST_F(ScrollRectTest, NormalizedPositionAndTheWheelMoveTheRowsUnderThePointer) {
    AddRows(10);
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Scrolled(), 300, 0.01f);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.5f, 1e-4f);
    Tap(ViewPoint(250));  // 300 scrolled + 250 down the view: row 5
    EXPECT_EQ(clicks_[5], 1);

    int worldZooms = 0;
    auto zoom = Input::Instance().AddZoomListener(InputLayer::World, [&](const ZoomEvent&) {
        ++worldZooms;
        return true;
    });
    scroll_->SetScrollSensitivity(60);
    // Two notches of 60 units move the content 120 further: 300 + 120 = 420.
    Input::Instance().PushWheel(-2, ViewPoint(100));  // towards the player: further down
    Step();
    EXPECT_NEAR(Scrolled(), 420, 0.01f);
    // Ten notches back would be 600 units, more than the 420 scrolled, so the content stops at the
    // top.
    Input::Instance().PushWheel(10, ViewPoint(100));
    Step();
    EXPECT_NEAR(Scrolled(), 0, 0.01f) << "held at the top";
    EXPECT_EQ(worldZooms, 0);
    Input::Instance().PushWheel(1, {50, 50});  // away from the list: the camera's
    Step();
    EXPECT_EQ(worldZooms, 1);
}

TEST_F(ScrollRectTest, RowsOutsideTheMaskTakeNoTaps) {
    AddRows(10);
    int worldTaps = 0;
    auto sub = Input::Instance().AddPointerListener(InputLayer::World, [&](const PointerEvent& e) {
        // Only the press is counted, so a whole tap adds one.
        worldTaps += e.phase == PointerPhase::Down;
        return true;
    });
    // Row 5 is laid out 100 units below the view's bottom edge.
    Rect row5 = ScreenRect(content_->transform().GetChild(5)->gameObject());
    ASSERT_GT(row5.y, View().yMax());
    Tap(Center(row5));
    EXPECT_EQ(clicks_[5], 0);
    EXPECT_EQ(worldTaps, 1) << "the tap falls through to the world";
    // Scrolled into view, the same row takes the tap where it now is.
    scroll_->SetVerticalNormalizedPosition(0.5f);
    // The rectangle is measured again because the row has moved: with 300 units scrolled, row 5
    // lies 200 to 300 units down the view.
    Tap(Center(ScreenRect(content_->transform().GetChild(5)->gameObject())));
    EXPECT_EQ(clicks_[5], 1);
}

}  // namespace
}  // namespace sw::test
