/*
 * Runs the renderer and the input path against a real X window on a private Xvfb display, and
 * skips when there is no such display. A resize goes from SetSize through PumpEvents to the
 * drawable size, and SyncScreen must then pass it to the scene before drawing. Platform events go
 * from SDL's queue through PumpEvents into Input, and reach listeners only when the next frame
 * runs.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "GlSceneTest.h"
#include "XvfbServer.h"
#include "platform/input/Input.h"

namespace sw::test {
namespace {

// Tests in a real X window, on a private Xvfb display.
class RealWindowTest : public GlSceneTest {
protected:
    // The environment has to be ready before Open, which falls back to an offscreen window when
    // DISPLAY is missing; a leftover SDL_VIDEODRIVER could force another driver.
    void SetUp() override {
        if (!xvfb_.display().empty()) {
            setenv("DISPLAY", xvfb_.display().c_str(), 1);
            unsetenv("SDL_VIDEODRIVER");
            Open({});
        } else {
            GTEST_SKIP() << "no X server for a real window: " << xvfb_.error;
        }
    }
    // The white ball's extent on screen, in pixels.
    static std::pair<int, int> BallSize(const Image& img) {
        // The limits start inside out, so a frame with no white pixel gives a negative size and
        // fails the checks.
        int minX = img.width, maxX = -1, minY = img.height, maxY = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.At(x, y) == Color::White()) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        return {maxX - minX + 1, maxY - minY + 1};
    }

    XvfbServer xvfb_;
};

TEST_F(RealWindowTest, TheWindowShowsTheSceneAndResizingKeepsItsAspect) {
    EXPECT_EQ(window().videoDriver(), "x11");
    EXPECT_EQ(window().drawableSize().width, kWidth);
    TopDownCamera();
    renderer().SetLighting(FlatLight());
    AddMesh(MeshKind::Sphere, {4, 4, 4}, {}, Color::White());
    auto [w, h] = BallSize(DrawFrame());
    EXPECT_NEAR(w, 4 * kHeight / 20, 2);  // 4 units of the 20 the camera shows top to bottom
    EXPECT_NEAR(h, w, 1);

    window().SetSize(540, 360);
    // As the game loop does: take the window's events, then draw. (The new size may take a few
    // pumps to come back from the X server; wait for it, within bounds.)
    for (int i = 0; i < 10000; ++i) {
        window().PumpEvents(nullptr);
        if (window().drawableSize().height == 360)
            break;
    }
    // The loop may also end by running out of tries, so the size is checked before it is used.
    ASSERT_EQ(window().drawableSize().width, 540);
    ASSERT_EQ(window().drawableSize().height, 360);
    SyncScreen();
    Image wide = DrawFrame();
    EXPECT_EQ(wide.width, 540);
    auto [w2, h2] = BallSize(wide);
    // 360 px over 20 units is 18 px a unit, so the ball of 4 units is 72 px high.
    EXPECT_NEAR(h2, 4 * 360 / 20, 2);
    EXPECT_NEAR(w2, h2, 1) << "still round: the wider window shows more, it does not stretch";
}

TEST_F(RealWindowTest, PlatformEventsArriveAsPointerKeyAndZoomEvents) {
    Input& input = Input::Instance();
    std::vector<PointerEvent> pointers;
    std::vector<ZoomEvent> zooms;
    int backs = 0;
    auto p = input.AddPointerListener(InputLayer::World, [&](const PointerEvent& e) {
        pointers.push_back(e);
        return false;
    });
    auto z = input.AddZoomListener(InputLayer::World, [&](const ZoomEvent& e) {
        zooms.push_back(e);
        return false;
    });
    auto b = input.AddBackListener(InputLayer::World, [&] { return ++backs, true; });

    // SDL_PushEvent copies the event and returns 1 on success, so e can be reused at once.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    push(e);
    // Only the type changes, so the release keeps the button and position of the press.
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window, so 0.5 and 0.25 become pixel (135,
    // 120) at 270 by 480.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    push(e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1;
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    push(e);

    EXPECT_TRUE(window().PumpEvents(&input));
    DrawFrame();  // the Input phase delivers
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(pointers[0].position, (Vector2{10, 20}));
    EXPECT_EQ(pointers[1].phase, PointerPhase::Up);
    EXPECT_EQ(pointers[2].kind, PointerKind::Touch);
    EXPECT_EQ(pointers[2].pointerId, 1);
    EXPECT_EQ(pointers[2].position, (Vector2{kWidth * 0.5f, kHeight * 0.25f}));
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_FLOAT_EQ(zooms[0].scale, Input::kWheelZoomStep);
    EXPECT_EQ(backs, 1);

    e = {};
    e.type = SDL_QUIT;
    push(e);
    // A quit event turns the result false, which tells the caller's loop to end.
    EXPECT_FALSE(window().PumpEvents(&input));
    EXPECT_TRUE(window().closeRequested());
}

}  // namespace
}  // namespace sw::test
