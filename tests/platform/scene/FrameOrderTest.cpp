// The frame's order, pinned: moving a slot (or a phase) changes what the game sees within a
// frame, so it must show up here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/FrameOrder.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

struct Place {
    const char* name;
    FrameSlot slot;
    FramePhase phase;
};

const Place kFrame[] = {
    {"InputDispatch", FrameSlot::InputDispatch, FramePhase::Input},
    {"PhysicsStep", FrameSlot::PhysicsStep, FramePhase::Fixed},
    {"Timers", FrameSlot::Timers, FramePhase::Update},
    {"Tweens", FrameSlot::Tweens, FramePhase::Update},
    {"CrowdStep", FrameSlot::CrowdStep, FramePhase::Crowd},
    {"ParticleDrawing", FrameSlot::ParticleDrawing, FramePhase::LateUpdate},
    {"SaveCommit", FrameSlot::SaveCommit, FramePhase::EndOfFrame},
    {"Render", FrameSlot::Render, FramePhase::Render},
};

TEST(FrameOrder, EverySlotSitsInItsPhaseInThisOrder) {
    for (size_t i = 0; i < std::size(kFrame); ++i) {
        SCOPED_TRACE(kFrame[i].name);
        EXPECT_EQ(PhaseOf(kFrame[i].slot), kFrame[i].phase);
        EXPECT_EQ(PhaseOf(SlotAfter(kFrame[i].slot)), kFrame[i].phase)
            << "the slot after a system stays in its phase";
        if (i > 0) {
            EXPECT_LT(kFrame[i - 1].slot, kFrame[i].slot);
        }
    }
}

// Systems added in reverse still run in the frame's order, each in its phase (the fixed step
// included), and two in one slot in the order they came.
TEST(FrameOrder, TheWorldRunsSystemsInSlotOrder) {
    World world;
    auto clock = std::make_shared<VirtualClock>();
    world.time().SetRealClock(clock);
    std::vector<std::string> ran;
    for (size_t i = std::size(kFrame); i-- > 0;)
        world.AddSystem(kFrame[i].slot, [&ran, name = kFrame[i].name] { ran.push_back(name); });
    world.AddSystem(SlotAfter(FrameSlot::Tweens), [&ran] { ran.push_back("after tweens"); });
    world.AddSystem(FrameSlot::Render, [&ran] { ran.push_back("second render"); });
    world.Step(1, Time::kFixedDeltaTime * 1.5, clock.get());
    EXPECT_EQ(ran, (std::vector<std::string>{"InputDispatch", "PhysicsStep", "Timers", "Tweens",
                                             "after tweens", "CrowdStep", "ParticleDrawing",
                                             "SaveCommit", "Render", "second render"}));
}

}  // namespace
}  // namespace sw
