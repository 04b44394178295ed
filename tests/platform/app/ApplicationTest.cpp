#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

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
}

}  // namespace
}  // namespace sw
