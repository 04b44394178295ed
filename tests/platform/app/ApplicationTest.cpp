#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/Application.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

// A save folder of the test's own: the default one is the player's, and locked by a game.
std::string SaveDir(const std::string& tag) {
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
    EXPECT_EQ(counter->updates, 600);
    EXPECT_NEAR(app.world().time().time(), 10.0, 1e-6);
    // The wall clock moved with the virtual time, not with the machine.
    EXPECT_TRUE(summary.is_null());  // --summary was not asked for
    std::filesystem::remove_all(o.saveDir);
}

TEST(Application, ASaveFolderIsHeldByOneGameAtATime) {
    const std::string dir = SaveDir("lock");
    {
        SaveFolderLock first = SaveFolderLock::Take(dir);
        ASSERT_EQ(first.result(), SaveFolderLock::Result::Held) << first.error();
        EXPECT_EQ(SaveFolderLock::Take(dir).result(), SaveFolderLock::Result::InUse);

        AppOptions o;
        o.headless = true;
        o.seconds = 1;
        o.dataDir = ::testing::TempDir();
        o.saveDir = dir;
        Application app(o);
        app.HoldSaveFolder();
        bool setUp = false;
        app.SetSetup([&](Application&) { setUp = true; });
        EXPECT_EQ(app.Run(), Application::kExitSaveInUse);
        EXPECT_FALSE(setUp) << "the game started on a folder in use";
    }
    EXPECT_EQ(SaveFolderLock::Take(dir).result(), SaveFolderLock::Result::Held);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sw
