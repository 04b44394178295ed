/*
 * Drives the Input singleton with injected pointer, wheel and key events and checks what the
 * listeners hear. Pushed events are queued and delivered when Step runs a frame, so each test
 * pushes, steps and then looks at what was recorded. Listeners sit in a UI or a World layer, and
 * the value they return says whether they claim the event. The tests cover layer order, pointer
 * capture, pinch and wheel zoom, back and key handling, and subscriptions that change during
 * delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/SceneFixture.h"

namespace sw {
namespace {

// Records what a listener heard, and claims what it is told to.
struct Recorder {
    std::vector<std::string> heard;
    bool claimDown = false;
    // Holds the listener's registration; resetting it ends the listening. The handler captures
    // this, so a Recorder must not be moved while it is subscribed.
    InputSubscription sub;

    void Listen(InputLayer layer, std::string name, int order = 0) {
        sub = Input::Instance().AddPointerListener(
            layer,
            [this, name](const PointerEvent& e) {
                // Indexed by the numeric value of PointerPhase, so the names must stay in the
                // order of that enum.
                static const char* kPhase[] = {"down", "move", "up", "cancel"};
                heard.push_back(name + ":" + kPhase[static_cast<int>(e.phase)] + ":" +
                                std::to_string(e.pointerId));
                // Only a press is ever claimed. For moves and releases this returns false, so when
                // they still stay away from other listeners, it is because of the capture made at
                // the press.
                return claimDown && e.phase == PointerPhase::Down;
            },
            order);
    }
};

class InputTest : public test::SceneTest {
protected:
    Input& input = Input::Instance();
};

TEST_F(InputTest, InjectedEventsWaitForTheInputPhaseAndKeepTheirOrder) {
    std::vector<PointerEvent> got;
    auto sub = input.AddPointerListener(InputLayer::World, [&](const PointerEvent& e) {
        got.push_back(e);
        return false;
    });
    input.PushPointer(PointerPhase::Down, 0, {10, 20});
    input.PushPointer(PointerPhase::Move, 0, {15, 26});
    input.PushPointer(PointerPhase::Up, 0, {16, 30});
    EXPECT_TRUE(got.empty());  // nothing is delivered outside the frame
    Step();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].phase, PointerPhase::Down);
    EXPECT_EQ(got[1].phase, PointerPhase::Move);
    EXPECT_EQ(got[2].phase, PointerPhase::Up);
    // The delta is measured from the previous event, not from the press: (15, 26) less (10, 20) is
    // (5, 6).
    EXPECT_EQ(got[1].delta, (Vector2{5, 6}));
    EXPECT_EQ(got[2].pressPosition, (Vector2{10, 20}));
    EXPECT_EQ(got[2].position, (Vector2{16, 30}));
    // The release ended the only gesture, so no pointer is tracked any more.
    EXPECT_TRUE(input.pointers().empty());
}

TEST_F(InputTest, TheUiHearsFirstAndAClaimedPressKeepsItsWholeGestureFromTheWorld) {
    Recorder ui, scene;
    scene.Listen(InputLayer::World, "world", -100);  // a lower order never jumps the UI layer
    ui.Listen(InputLayer::UI, "ui", 100);
    ui.claimDown = true;
    input.PushPointer(PointerPhase::Down, 0, {1, 1});
    input.PushPointer(PointerPhase::Move, 0, {9, 9});
    input.PushPointer(PointerPhase::Up, 0, {9, 9});
    Step();
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"ui:down:0", "ui:move:0", "ui:up:0"}));
    EXPECT_TRUE(scene.heard.empty());

    // The next press is not claimed: both hear it, UI first.
    ui.claimDown = false;
    ui.heard.clear();
    // A tap is a press and a release with pointer 0 at one position, with no move between them.
    input.InjectTap({5, 5});
    Step();
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"ui:down:0", "ui:up:0"}));
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"world:down:0", "world:up:0"}));
}

TEST_F(InputTest, ACaptureIsPerPointerAndEndsWhenTheClaimantGoes) {
    Recorder ui, scene;
    ui.Listen(InputLayer::UI, "ui");
    scene.Listen(InputLayer::World, "world");
    ui.claimDown = true;
    input.PushPointer(PointerPhase::Down, 1, {1, 1}, PointerKind::Touch);
    Step();
    // Finger 1 stays captured from the frame before; clearing the flag affects only later presses,
    // so finger 2 goes unclaimed and reaches the world.
    ui.claimDown = false;
    input.PushPointer(PointerPhase::Down, 2, {50, 50}, PointerKind::Touch);
    input.PushPointer(PointerPhase::Move, 2, {60, 50}, PointerKind::Touch);
    input.PushPointer(PointerPhase::Move, 1, {2, 2}, PointerKind::Touch);
    Step();
    // The move of finger 1 is absent: its capture outlives the frame in which it was made.
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"world:down:2", "world:move:2"}));
    // The panel that held finger 1 closes: its remaining moves go to whoever listens.
    ui.sub.Reset();
    input.PushPointer(PointerPhase::Up, 1, {3, 3}, PointerKind::Touch);
    Step();
    EXPECT_EQ(scene.heard.back(), "world:up:1");
}

TEST_F(InputTest, PinchAndWheelBecomeZoom) {
    std::vector<ZoomEvent> zooms;
    auto sub = input.AddZoomListener(InputLayer::World, [&](const ZoomEvent& z) {
        zooms.push_back(z);
        return true;
    });
    input.PushPointer(PointerPhase::Down, 1, {100, 100}, PointerKind::Touch);
    input.PushPointer(PointerPhase::Down, 2, {200, 100}, PointerKind::Touch);
    // The fingers go from 100 apart to 200, so the scale is 2; the centre is the new midpoint,
    // (100 + 300) / 2 = 200.
    input.PushPointer(PointerPhase::Move, 2, {300, 100}, PointerKind::Touch);  // spread doubles
    input.PushWheel(-2, {10, 10});
    Step();
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_EQ(zooms[0].source, ZoomSource::Pinch);
    EXPECT_FLOAT_EQ(zooms[0].scale, 2.0f);
    EXPECT_EQ(zooms[0].center, (Vector2{200, 100}));
    EXPECT_EQ(zooms[1].source, ZoomSource::Wheel);
    // A wheel of -2 zooms out by two steps, and steps multiply: the scale is one over the step
    // squared.
    EXPECT_NEAR(zooms[1].scale, 1.0f / (Input::kWheelZoomStep * Input::kWheelZoomStep), 1e-5f);

    // A single finger, or the mouse with a second finger, is no pinch.
    zooms.clear();
    input.PushPointer(PointerPhase::Up, 2, {300, 100}, PointerKind::Touch);
    input.PushPointer(PointerPhase::Move, 1, {50, 100}, PointerKind::Touch);
    // Finger 1 is still down when the mouse presses and drags, so two pointers are active, but
    // only one of them is a touch.
    input.PushPointer(PointerPhase::Down, 0, {0, 0});
    input.PushPointer(PointerPhase::Move, 0, {90, 0});
    Step();
    EXPECT_TRUE(zooms.empty());
}

TEST_F(InputTest, EscapeIsBackUnlessAKeyListenerClaimsIt) {
    int uiBacks = 0, worldBacks = 0;
    bool panelOpen = true;
    auto ui = input.AddBackListener(InputLayer::UI, [&] {
        ++uiBacks;
        return panelOpen;  // an open panel closes and swallows the back
    });
    auto game = input.AddBackListener(InputLayer::World, [&] {
        ++worldBacks;
        return true;
    });
    // Press, repeat and release together must count as one back, and the open panel claims it
    // before the world layer hears it.
    input.PushKey(Key::Escape, true);
    input.PushKey(Key::Escape, true, /*repeat=*/true);  // holding the key is not a second back
    input.PushKey(Key::Escape, false);
    Step();
    EXPECT_EQ(uiBacks, 1);
    EXPECT_EQ(worldBacks, 0);
    panelOpen = false;
    // The app's back key takes the same route as Escape. The UI listener is still called, but
    // returns false now, so the world gets its first back.
    input.PushKey(Key::AppBack, true);
    Step();
    EXPECT_EQ(uiBacks, 2);
    EXPECT_EQ(worldBacks, 1);

    // A key listener sees the key before it is turned into a back, so claiming Escape here leaves
    // uiBacks at 2.
    auto field = input.AddKeyListener(InputLayer::UI,
                                      [](const KeyEvent& e) { return e.key == Key::Escape; });
    input.PushKey(Key::Escape, true);
    Step();
    EXPECT_EQ(uiBacks, 2);
}

TEST_F(InputTest, KeyStateKnowsHeldPressedAndReleased) {
    input.PushKey(Key::A, true);
    Step();
    EXPECT_TRUE(input.GetKey(Key::A));
    EXPECT_TRUE(input.GetKeyDown(Key::A));
    input.PushKey(Key::A, true, true);
    Step();
    EXPECT_TRUE(input.GetKey(Key::A));
    EXPECT_FALSE(input.GetKeyDown(Key::A));  // a repeat is no new press
    input.PushKey(Key::A, false);
    Step();
    EXPECT_FALSE(input.GetKey(Key::A));
    EXPECT_TRUE(input.GetKeyUp(Key::A));
    // The released state lasts for one frame; a step without new events clears it.
    Step();
    EXPECT_FALSE(input.GetKeyUp(Key::A));
}

TEST_F(InputTest, ListenersMayComeAndGoWhileAnEventIsDelivered) {
    std::vector<std::string> heard;
    InputSubscription second;
    InputSubscription first = input.AddPointerListener(InputLayer::World, [&](const PointerEvent&) {
        heard.push_back("first");
        // The lambda goes on using its captures after this reset, so Input has to keep a running
        // handler alive until it returns.
        first.Reset();  // removes itself mid-call
        second = input.AddPointerListener(InputLayer::World, [&](const PointerEvent&) {
            heard.push_back("late");
            return false;
        });
        return false;
    });
    // The tap delivers two events: "first" hears the press and leaves, and the listener it added
    // hears the release.
    input.InjectTap({0, 0});
    Step();
    // The newcomer hears events after the one that added it; nobody is called twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST_F(InputTest, AReleaseThatNeverPressedAndAHoverAreNotDelivered) {
    int calls = 0;
    auto sub = input.AddPointerListener(InputLayer::World,
                                        [&](const PointerEvent&) { return ++calls, false; });
    input.PushPointer(PointerPhase::Move, 0, {40, 41});
    input.PushPointer(PointerPhase::Up, 0, {40, 41});
    Step();
    EXPECT_EQ(calls, 0);
    // A hover still updates the last known position although no listener is told of it.
    EXPECT_EQ(input.lastPosition(), (Vector2{40, 41}));
}

}  // namespace
}  // namespace sw
