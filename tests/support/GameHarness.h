#pragma once
// The whole game in the test's process, started as the executable starts it (StartGame): the
// shipped scene and navmesh, the real save in a temporary save folder, virtual real and wall
// clocks, and the pointer fed through the real input path. Play tests drive the shop through
// this, as a player would:
//
//     GameHarness game;
//     game.WriteSave([](GameDataManager& save) { save.SetBool("FinishGuidance", true); });
//     ASSERT_TRUE(game.Boot());
//     game.StepSeconds(4);
//     ASSERT_TRUE(game.TapWidget("[Persistent]/PoolManager/.../bntUnlocked"));
//     game.StepUntil([] { return ...; }, 60);
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "boot/StartGame.h"
#include "platform/base/Time.h"
#include "platform/input/InputEvents.h"
#include "platform/math/Vector.h"
#include "platform/render/Canvas2D.h"
#include "platform/scene/World.h"
#include "support/GameRun.h"
#include "support/TestData.h"

namespace Mirvane {
class GameDataManager;
}

namespace Mirvane::test {

class GameHarness {
public:
    struct Options {
        std::filesystem::path dataDir = ShippedAssets();
        std::chrono::system_clock::time_point wallClock = LocalTime(2024, 3, 5, 9, 0, 0);
        // The drawable size the pointer and the camera work in: the game's portrait reference.
        int screenWidth = 1080, screenHeight = 1920;
        std::optional<uint64_t> seed;  // as --seed
    };
    // One frame of the tests' usual pace.
    static constexpr double kFrame = 1.0 / 30;

    GameHarness();
    explicit GameHarness(Options options);
    // Ends the game (its save is written as at exit) and removes the save folder.
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Keys as a saved game holds them, written into the save folder while the game is not
    // running (before Boot, or between Stop and Boot).
    void WriteSave(const std::function<void(GameDataManager&)>& write);

    // Starts the game on the save folder; fails naming what did not come up.
    ::testing::AssertionResult Boot();
    // The game ends as the player quitting it would: the world goes and the save is written.
    void Stop();
    // Stop, then Boot on the same save: the player coming back.
    ::testing::AssertionResult Restart();
    bool running() const { return world_ != nullptr; }

    sw::World& world() { return *world_; }
    sw::GameObject* shop() const { return started_.shop; }
    const std::filesystem::path& saveDir() const { return saveDir_; }
    // Moves with the game's frames; a test moves it on by hand for a night away.
    sw::VirtualWallClock& wallClock() { return *wall_; }

    // Frames of dt pass, the real and wall clocks moving with them.
    void StepSeconds(double seconds, double dt = kFrame);
    // Steps until the condition holds or the time runs out; true when it held.
    template <class F>
    bool StepUntil(F done, double seconds, double dt = kFrame) {
        for (double t = 0; t < seconds; t += dt) {
            if (done())
                return true;
            StepSeconds(dt, dt);
        }
        return done();
    }

    // The pointer as the window delivers it: queued events, dispatched in the next frame's
    // Input phase (screen pixels from the top-left, y down). A tap is a press in one frame and
    // the release in the next.
    void Press(sw::Vector2 at);
    void MoveTo(sw::Vector2 at);
    void Release(sw::Vector2 at);
    void Tap(sw::Vector2 at);
    // Press, then move in a straight line over `frames` frames, then release.
    void Drag(sw::Vector2 from, sw::Vector2 to, int frames = 10);
    // A key as the window delivers it: down in one frame, up in the next.
    void PressKey(sw::Key key);
    // Where the main camera draws a point of the world; nothing when it is behind the camera
    // or off the screen.
    std::optional<sw::Vector2> ScreenPointOf(sw::Vector3 world) const;

    // Where a widget is drawn, laid out as the next frame draws it. The path starts with a
    // root object's name and goes down through direct children: "Shop/LottoUnlock/Canvas/Btn".
    std::optional<sw::Rect> WidgetRect(std::string_view path);
    // Taps the middle of the widget where it is drawn.
    ::testing::AssertionResult TapWidget(std::string_view path);

private:
    Options options_;
    std::filesystem::path saveDir_;
    std::shared_ptr<sw::VirtualClock> clock_;
    std::shared_ptr<sw::VirtualWallClock> wall_;
    std::unique_ptr<sw::World> world_;
    StartedGame started_;
};

}  // namespace Mirvane::test
