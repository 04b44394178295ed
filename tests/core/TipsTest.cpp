#include <gtest/gtest.h>

#include "core/TipsManager.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

struct Tips : ::testing::Test {
    sw::World world;
    std::shared_ptr<sw::VirtualClock> clock = std::make_shared<sw::VirtualClock>();
    Tips() { world.time().SetRealClock(clock); }
    void StepSeconds(double s) {
        world.Step(static_cast<int>(s * 60 + 0.5), 1.0 / 60, clock.get());
    }
};

TEST_F(Tips, PopsHoldsThenRisesAndFades) {
    TipsManager& tips = TipsManager::Instance();
    EXPECT_FLOAT_EQ(tips.alpha(), 0);
    tips.ShowTips("订单正在预定中");
    EXPECT_EQ(tips.message(), "订单正在预定中");  // no table here: the key shows itself
    EXPECT_FLOAT_EQ(tips.alpha(), 1);
    StepSeconds(0.3);
    EXPECT_NEAR(tips.body().localScale().x, 1, 1e-3);
    EXPECT_NEAR(tips.body().localPosition().y, 0, 1e-3);  // still holding
    StepSeconds(1.0);
    EXPECT_NEAR(tips.body().localPosition().y, TipsManager::kRise, 1e-3);
    EXPECT_NEAR(tips.alpha(), 0, 1e-3);
}

TEST_F(Tips, ANewTipReplacesTheOneShowing) {
    TipsManager& tips = TipsManager::Instance();
    tips.ShowTips("first");
    StepSeconds(1.0);  // the first is drifting away
    tips.ShowTips("second");
    EXPECT_EQ(tips.message(), "second");
    EXPECT_FLOAT_EQ(tips.alpha(), 1);
    EXPECT_NEAR(tips.body().localPosition().y, 0, 1e-3);
    StepSeconds(0.6);  // the old fade would have finished by now; the new tip still holds
    EXPECT_FLOAT_EQ(tips.alpha(), 1);
    EXPECT_NEAR(tips.body().localPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace Mirvane
