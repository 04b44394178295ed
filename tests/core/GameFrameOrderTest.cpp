// The game's systems in the frame, pinned against the platform's: the save's notices before
// the timers, the sound's callbacks after the tweens of the same frame, the floor's walkers
// after the crowd has moved them.
#include <gtest/gtest.h>

#include "core/GameFrameOrder.h"

namespace Mirvane {
namespace {

using sw::FramePhase;
using sw::FrameSlot;

TEST(GameFrameOrder, EachGameSystemFollowsThePlatformSystemItNeeds) {
    struct Case {
        const char* name;
        GameFrameSlot slot;
        FrameSlot after, before;
        FramePhase phase;
    };
    const Case cases[] = {
        {"GuideCheck", GameFrameSlot::GuideCheck, FrameSlot::PhysicsStep, FrameSlot::Timers,
         FramePhase::Fixed},
        {"SaveNotices", GameFrameSlot::SaveNotices, FrameSlot::PhysicsStep, FrameSlot::Timers,
         FramePhase::Update},
        {"AudioPump", GameFrameSlot::AudioPump, FrameSlot::Tweens, FrameSlot::CrowdStep,
         FramePhase::Update},
        {"FloorMovers", GameFrameSlot::FloorMovers, FrameSlot::CrowdStep,
         FrameSlot::ParticleDrawing, FramePhase::Crowd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(SlotOf(c.slot), c.after);
        EXPECT_LT(SlotOf(c.slot), c.before);
        EXPECT_EQ(sw::PhaseOf(SlotOf(c.slot)), c.phase);
    }
    // The list is in order.
    EXPECT_LT(GameFrameSlot::GuideCheck, GameFrameSlot::SaveNotices);
    EXPECT_LT(GameFrameSlot::SaveNotices, GameFrameSlot::AudioPump);
    EXPECT_LT(GameFrameSlot::AudioPump, GameFrameSlot::FloorMovers);
}

}  // namespace
}  // namespace Mirvane
