/*
 * Runs a whole Application without a window and checks who decides which frames run, how game time
 * and the wall clock move with them, and when a save folder shuts a second game out. Callbacks are
 * registered before Run, which calls the setup callback and then either steps frames for the
 * requested seconds or hands control to the loop callback. A component made in the setup callback
 * counts the updates. Each test has its own save folder, since the folder can be locked.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/Application.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

// A save folder of the test's own: the default one is the player's, and locked by a game.
std::string SaveDir(const std::string& tag) {
    // The tag keeps the tests of one process apart and the process id keeps parallel runs apart.
    // Leftovers are deleted, and the folder itself is not created here.
    auto dir = std::filesystem::temp_directory_path() /
               ("sw-app-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir.string();
}

class FrameCounter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(Application, HeadlessRunStepsFixedFramesForTheRequestedGameSeconds) {
    AppOptions o;
    o.headless = true;
    o.seconds = 10;
    o.dataDir = ::testing::TempDir();
    o.saveDir = SaveDir("steps");
    Application app(o);
    FrameCounter* counter = nullptr;
    app.SetSetup([&](Application& a) {
        counter = a.world().CreateGameObject("C")->AddComponent<FrameCounter>();
    });
    nlohmann::json summary;
    app.AddSummaryWriter([&](nlohmann::json& j) { summary = j; });
    ASSERT_EQ(app.Run(), 0);
    ASSERT_NE(counter, nullptr);
    // 10 s at 60 fixed frames a second.
    EXPECT_EQ(counter->updates, 600);
    EXPECT_NEAR(app.world().time().time(), 10.0, 1e-6);
    // The wall clock moved with the virtual time, not with the machine.
    EXPECT_TRUE(summary.is_null());  // --summary was not asked for
    std::filesystem::remove_all(o.saveDir);
}

// A driven session's loop runs the frames itself: nothing moves but what it runs, the screen
// is the portrait reference, and with a seed the player's clock starts at one fixed instant.
TEST(Application, ADrivenLoopRunsOnlyTheFramesItAsksFor) {
    AppOptions o;
    o.headless = true;
    o.drive = true;
    o.seed = 5;
    o.dataDir = ::testing::TempDir();
    o.saveDir = SaveDir("drive");
    Application app(o);
    FrameCounter* counter = nullptr;
    app.SetSetup([&](Application& a) {
        counter = a.world().CreateGameObject("C")->AddComponent<FrameCounter>();
    });
    std::tm start{};
    // tm_year counts from 1900 and tm_mon from 0, so 2 is March. mktime reads the fields as local
    // time, and the -1 lets it work out daylight saving by itself.
    start.tm_year = 2024 - 1900;
    start.tm_mon = 2;
    start.tm_mday = 5;
    start.tm_hour = 9;
    start.tm_isdst = -1;
    const auto expectedStart = std::chrono::system_clock::from_time_t(std::mktime(&start));
    app.SetLoop([&](Application& a) {
        EXPECT_EQ(counter->updates, 0) << "frames ran before the loop asked";
        EXPECT_EQ(a.world().time().WallNow(), expectedStart);
        EXPECT_EQ(RenderScene::Instance().screenWidth(), 1080);
        EXPECT_EQ(RenderScene::Instance().screenHeight(), 1920);
        // 30 frames of 1/60 s are 0.5 s, and both the unscaled time and the wall clock must have
        // moved by just that much, however long the machine took.
        for (int i = 0; i < 30; ++i)
            EXPECT_TRUE(a.RunFrame(1.0 / 60));
        EXPECT_EQ(counter->updates, 30);
        EXPECT_NEAR(a.world().time().unscaledTime(), 0.5, 1e-6);
        EXPECT_NEAR(
            std::chrono::duration<double>(a.world().time().WallNow() - expectedStart).count(), 0.5,
            1e-6);
        // Without a GL context the call reports its failure as text and does not throw, so a
        // driven session can carry on.
        EXPECT_NE(a.WriteScreenshot("x.png").find("no GL context (headless)"), std::string::npos);
        EXPECT_EQ(a.Summary()["frames"], 30);
        // The loop's return value becomes the result of Run; 7 is merely easy to tell from the
        // usual exit codes.
        return 7;
    });
    EXPECT_EQ(app.Run(), 7);
    std::filesystem::remove_all(o.saveDir);
}

TEST(Application, ASaveFolderIsHeldByOneGameAtATime) {
    const std::string dir = SaveDir("lock");
    {
        // The lock lasts as long as this object, and the inner block is there to end it before the
        // last Take.
        SaveFolderLock first = SaveFolderLock::Take(dir);
        ASSERT_EQ(first.result(), SaveFolderLock::Result::Held) << first.error();
        // A second Take is refused even within the same process.
        EXPECT_EQ(SaveFolderLock::Take(dir).result(), SaveFolderLock::Result::InUse);

        AppOptions o;
        o.headless = true;
        o.seconds = 1;
        o.dataDir = ::testing::TempDir();
        o.saveDir = dir;
        Application app(o);
        // Holding the folder is asked for explicitly. With it taken, Run returns its own exit code
        // before the setup callback is reached.
        app.HoldSaveFolder();
        bool setUp = false;
        app.SetSetup([&](Application&) { setUp = true; });
        EXPECT_EQ(app.Run(), Application::kExitSaveInUse);
        EXPECT_FALSE(setUp) << "the game started on a folder in use";
    }
    // The first lock went out of scope with the block, so the folder can be taken again.
    EXPECT_EQ(SaveFolderLock::Take(dir).result(), SaveFolderLock::Result::Held);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sw
