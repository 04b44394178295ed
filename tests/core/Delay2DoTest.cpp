/*
 * Runs Delay2Do on a virtual clock and counts its callbacks, once undisturbed, once with the
 * returned tween killed and once with the owning object destroyed. Both interruptions come halfway
 * through the delay.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Delay2Do.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

struct Holder : sw::Component {};

// A hint that waits one second of game time, in a game running at half speed.
TEST(Delay2Do, CallsOnceAfterTheDelayInGameTimeUnlessStoppedOrItsObjectGoes) {
    struct Case {
        const char* what;
        std::function<void(sw::tween::Tween&, sw::GameObject&)> meanwhile;
        int calls;
    };
    const Case cases[] = {
        {"left alone", [](sw::tween::Tween&, sw::GameObject&) {}, 1},
        {"stopped", [](sw::tween::Tween& t, sw::GameObject&) { t.Kill(); }, 0},
        {"its object destroyed",
         [](sw::tween::Tween&, sw::GameObject& o) { o.world().Destroy(&o); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sw::World world;
        auto clock = std::make_shared<sw::VirtualClock>();
        world.time().SetRealClock(clock);
        world.time().SetTimeScale(0.5f);
        sw::GameObject* hint = world.CreateGameObject("Hint");
        int calls = 0;
        sw::tween::Tween call = Delay2Do(*hint->AddComponent<Holder>(), 1, [&] { ++calls; });
        world.Step(60, 1.0 / 60, clock.get());  // a real second: half a second of game time
        c.meanwhile(call, *hint);
        // At half speed 60 + 54 steps make 114 / 60 × 0.5 = 0.95 s of game time, just short of the
        // delay; the next 12 bring it to 1.05 s, past it.
        world.Step(54, 1.0 / 60, clock.get());
        EXPECT_EQ(calls, 0) << "not before a second of game time";
        world.Step(12, 1.0 / 60, clock.get());
        EXPECT_EQ(calls, c.calls);
        // Another second of game time shows that the call does not repeat.
        world.Step(120, 1.0 / 60, clock.get());
        EXPECT_EQ(calls, c.calls);
    }
}

}  // namespace
}  // namespace Mirvane
