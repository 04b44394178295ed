#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace sw::test {

// A world on a virtual clock, stepped at 60 frames a second.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() : clock(std::make_shared<VirtualClock>()) { world.time().SetRealClock(clock); }
    void Step(int frames = 1, double dt = 1.0 / 60.0) { world.Step(frames, dt, clock.get()); }
    void StepSeconds(double seconds, double dt = 1.0 / 60.0) {
        Step(static_cast<int>(seconds / dt + 0.5), dt);
    }

    std::shared_ptr<VirtualClock> clock;
    World world;
};

}  // namespace sw::test
