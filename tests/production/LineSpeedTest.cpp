#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "production/PipelineManager_A.h"

namespace {

using Mirvane::PipelineID;

TEST(LineSpeed, EquipmentTiersShortenTheTripAndTheCardInterval) {
    sw::World world;
    auto& floor = PipelineManager_A::Instance();
    // Tier sum per line: none, a few, all fifteen.
    floor.SetPipelineSpeeds({{0, 0}, {1, 4}, {2, 15}});
    struct Case {
        PipelineID line;
        float tripSeconds;
    };
    const Case cases[] = {
        {PipelineID::Pipeline_1, 15}, {PipelineID::Pipeline_2, 13}, {PipelineID::Pipeline_3, 7.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(floor.PipelineTime(c.line), c.tripSeconds);
        // The 850-frame trip at 30 frames a second lasts the trip time at this play speed...
        EXPECT_NEAR(850.0f / 30.0f / floor.GetPipelineSpeed(c.line), c.tripSeconds, 1e-4);
        // ...and a new card enters every 60 frames of it.
        EXPECT_NEAR(floor.GetIntervalTime(c.line), c.tripSeconds * 60.0f / 850.0f, 1e-4);
    }
}

TEST(LineSpeed, ATruckBringsEachLineEnoughRollsToFillItsSlots) {
    struct Case {
        int level, stock, rolls;
    };
    const Case cases[] = {{2, 1, 4}, {2, 5, 0}, {2, 9, 0}, {1, 0, 4}, {5, 0, 8}, {4, 6, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PipelineManager_A::PaperDeliveryCount(c.level, c.stock), c.rolls)
            << c.level << " " << c.stock;
}

}  // namespace
