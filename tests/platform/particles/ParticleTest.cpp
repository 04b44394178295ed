// Particle systems: bursts, rates, lifetimes, the play state, simulating by time, and the
// draw data the renderer reads.
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/particles/ParticleRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneFixture.h"

namespace sw::test {
namespace {

// The gtest fixture that the tests below share. Each test changes only the settings it is about,
// through the live `settings()` reference, and then starts the system itself.
class Particles : public SceneTest {
protected:
    // A system that waits for Play, with everything random pinned unless a test says otherwise.
    ParticleSystem* System(std::string name = "Effect") {
        // Built switched off and configured before it wakes, as a prefab is.
        GameObject* go = world.CreateGameObject(std::move(name));
        // Order matters: `playOnAwake` has to be false by the time `SetActive(true)` wakes the
        // system below, or it would start playing before the test asks.
        go->SetActive(false);
        auto* system = go->AddComponent<ParticleSystem>();
        ParticleSettings& s = system->settings();
        s.playOnAwake = false;
        // With no steady emission, bursts are the only source of particles, so tests can expect
        // exact counts.
        s.rate = 0;
        // These pairs are the two ends of a random range; equal ends leave nothing to chance.
        s.lifetime = {1, 1};
        s.speed = {0, 0};
        go->SetActive(true);
        return system;
    }
};

TEST_F(Particles, BurstsEmitTheirCountAtTheirTimesEachCycle) {
    ParticleSystem* system = System();
    ParticleSettings& s = system->settings();
    s.duration = 2;
    // Longer than the whole test, so nothing dies and the live count equals the total emitted.
    s.lifetime = {10, 10};
    s.bursts = {{0, 30}, {0.5f, 5, 3, 0.1f}};  // 30 at once; then 5 at 0.5, 0.6 and 0.7 s
    system->Play();
    Step();
    EXPECT_EQ(system->particleCount(), 30);
    StepSeconds(0.55);
    EXPECT_EQ(system->particleCount(), 35);
    StepSeconds(0.2);
    EXPECT_EQ(system->particleCount(), 45);
    StepSeconds(1.3);  // past 2 s: the next cycle fires again
    EXPECT_EQ(system->particleCount(), 75);
}

// 20 per second over 2.01 s is about 40. Another 2 s would bring it to about 80, so the exact 50
// can only come from the cap.
TEST_F(Particles, RateEmitsSteadilyAndMaxParticlesCapsIt) {
    ParticleSystem* system = System();
    system->settings().rate = 20;
    system->settings().lifetime = {100, 100};
    system->Play();
    StepSeconds(2.01);
    EXPECT_NEAR(system->particleCount(), 40, 1);
    // Changed while playing: the cap has to be read as particles are emitted, not only when `Play`
    // is called.
    system->settings().maxParticles = 50;
    StepSeconds(2);
    EXPECT_EQ(system->particleCount(), 50);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* system = System();
    system->settings().lifetime = {0.5f, 1.5f};
    system->settings().bursts = {{0, 200}};
    system->settings().looping = false;
    system->settings().duration = 1;
    system->Play();
    StepSeconds(0.45);
    EXPECT_EQ(system->particleCount(), 200) << "none lives less than 0.5 s";
    // Now at 1.05 s, when lifetimes between 0.5 and 1.5 s should have ended for roughly half of
    // the 200. The bounds are wide because the draw is random.
    StepSeconds(0.6);
    EXPECT_GT(system->particleCount(), 20);
    EXPECT_LT(system->particleCount(), 180);
    // The 1 s duration is already over, but a one-shot counts as playing for as long as particles
    // are out.
    EXPECT_TRUE(system->IsPlaying());
    StepSeconds(0.5);
    EXPECT_EQ(system->particleCount(), 0) << "all gone after 1.5 s";
    EXPECT_FALSE(system->IsPlaying()) << "a finished one-shot stops by itself";
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Particles, StopEndsEmissionAndPlayStartsTheCycleAgain) {
    ParticleSystem* system = System();
    system->settings().rate = 10;
    system->settings().lifetime = {1, 1};
    system->Play();
    StepSeconds(1.5);
    const int out = system->particleCount();
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->particleCount(), out) << "those out live on";
    // Longer than the 1 s lifetime, so even a particle emitted just before `Stop` is gone.
    StepSeconds(1.1);
    EXPECT_EQ(system->particleCount(), 0);

    system->Play();
    // `Play` after `Stop` starts from 0 and does not resume at 1.5 s.
    EXPECT_EQ(system->time(), 0);
    StepSeconds(0.5);
    EXPECT_NEAR(system->particleCount(), 5, 1);
    system->Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);

    // The system is stopped at this point, so only waking with `playOnAwake` set can make it play
    // again.
    system->settings().playOnAwake = true;
    system->gameObject().SetActive(false);
    system->gameObject().SetActive(true);
    EXPECT_TRUE(system->IsPlaying()) << "plays each time it is switched on";
}

// Both systems get the same settings and the same random seed, so stepping in frames and
// simulating in one call must give the same particles, one by one.
TEST_F(Particles, SimulateByTimeMatchesSteppingFrameByFrame) {
    auto make = [this](const char* name) {
        ParticleSystem* system = System(name);
        ParticleSettings& s = system->settings();
        // The cycle wraps once, at 0.8 s. The bursts therefore fall at 0.25 and 0.55 s, then at
        // 1.05 and 1.35 s.
        s.duration = 0.8f;  // loops inside the run
        s.rate = 7;
        s.bursts = {{0.25f, 6, 2, 0.3f}};
        s.lifetime = {0.3f, 1.2f};
        s.speed = {1, 4};
        s.size = {0.1f, 0.4f};
        s.startColor = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        s.gravity = {0, -9.81f, 0};
        s.radius = 0.5f;
        s.endColor = {1, 1, 1, 0};
        s.endSize = 2;
        system->transform().SetPosition({3, 1, -2});
        return system;
    };
    ParticleSystem* stepped = make("Stepped");
    ParticleSystem* simulated = make("Simulated");

    // Both runs draw from this shared generator, so it is seeded again before the second one.
    // Anything else drawing from it in between frames would shift the values and break the match.
    random::Looks().Seed(7);
    stepped->Play();
    // 90 frames of 1/60 s make the 1.5 s that `Simulate` covers below.
    for (int frame = 0; frame < 90; ++frame)
        world.Step(1, 1.0 / 60.0, clock.get());  // only `stepped` is alive in these frames
    random::Looks().Seed(7);
    simulated->Simulate(1.5f);

    const auto a = stepped->Particles(), b = simulated->Particles();
    // Guards against an empty or nearly empty comparison, which would pass without proving
    // anything.
    ASSERT_GT(a.size(), 5u);
    ASSERT_EQ(a.size(), b.size());
    // Compared by index, so both ways of advancing must also keep the particles in the same order.
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Vector3::ApproxEqual(a[i].position, b[i].position, 1e-3f));
        EXPECT_NEAR(a[i].size, b[i].size, 1e-4f);
        EXPECT_NEAR(a[i].color.r, b[i].color.r, 1e-4f);
        EXPECT_NEAR(a[i].color.a, b[i].color.a, 1e-4f);
    }
    EXPECT_NEAR(simulated->time(), 1.5, 1e-6);

    // Without restarting: simulating more carries on from there.
    simulated->Simulate(0.5f);
    EXPECT_NEAR(simulated->time(), 2.0, 1e-6);
}

TEST_F(Particles, DrawDataFollowsTheParticlesMotionAndTheEmitter) {
    ParticleSystem* system = System();
    ParticleSettings& s = system->settings();
    s.bursts = {{0, 1}};
    s.speed = {2, 2};
    s.coneAngle = 0;  // straight up the emitter's +Y
    s.gravity = {0, -10, 0};
    s.lifetime = {2, 2};
    s.size = {0.5f, 0.5f};
    s.endSize = 3;
    s.startColor = {{1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}};
    s.endColor = {1, 1, 1, 0};
    system->transform().SetPosition({1, 0, 0});
    system->Play();
    // At age 1 s the particle has risen 2 × 1 m and fallen ½ × 10 × 1² = 5 m, so it is 3 m below
    // the emitter.
    system->Simulate(1.0f);
    ASSERT_EQ(system->Particles().size(), 1u);
    ParticleQuad q = system->Particles()[0];
    EXPECT_TRUE(Vector3::ApproxEqual(q.position, {1, 2 * 1 - 5 * 1, 0}, 1e-4f));
    EXPECT_NEAR(q.size, 0.5f * 2, 1e-5f) << "halfway from 1× to 3×";
    EXPECT_NEAR(q.color.a, 0.5f, 1e-5f);
    // `endColor` multiplies the start colour: green stays 0.5 × 1. A blend towards `endColor`
    // would give 0.75 here.
    EXPECT_NEAR(q.color.g, 0.5f, 1e-5f);

    // Local space: the particle rides along with the emitter, turned with it.
    system->transform().SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 0, -90));
    // No step is needed after the move: the draw data uses the emitter's transform as it is now.
    // The 2 m along the emitter's +Y now point along +X, while the 5 m of fall stay straight down
    // in the world.
    q = system->Particles()[0];
    EXPECT_TRUE(Vector3::ApproxEqual(q.position, {5 + 2, -5, 0}, 1e-4f));

    // World space: the next particle stays where it was emitted.
    s.space = ParticleSpace::World;
    // Clearing removes the old particle, so index 0 below is the one emitted in world space.
    system->Stop(ParticleStop::StopEmittingAndClear);
    system->transform().SetPositionAndRotation({0, 0, 0}, Quaternion::Identity());
    system->Play();
    system->Simulate(0.5f);
    system->transform().SetPosition({10, 0, 0});
    // At 0.5 s it has risen 1 m and fallen 1.25 m. Its x stays 0 although the emitter has moved to
    // 10.
    q = system->Particles()[0];
    EXPECT_TRUE(Vector3::ApproxEqual(q.position, {0, 1 - 1.25f, 0}, 1e-4f));
}

TEST_F(Particles, TheRegistryListsEnabledSystemsForTheRenderer) {
    ParticleSystem* a = System("A");
    ParticleSystem* b = System("B");
    // Copies the registry's list into a vector so that it can be compared with an expected one,
    // order included.
    auto listed = [] {
        auto systems = ParticleRegistry::Instance().systems();
        return std::vector<ParticleSystem*>(systems.begin(), systems.end());
    };
    EXPECT_EQ(listed(), (std::vector<ParticleSystem*>{a, b}));
    // Switching off takes the system out of the list at once, without a step.
    a->gameObject().SetActive(false);
    EXPECT_EQ(listed(), (std::vector<ParticleSystem*>{b}));
    b->settings().bursts = {{0, 4}};
    b->Play();
    Step();
    EXPECT_EQ(ParticleRegistry::Instance().liveParticleCount(), 4);
    // Checked after a step, unlike the switching off above. `a` is still off, so nothing is left
    // to list.
    world.Destroy(&b->gameObject());
    Step();
    EXPECT_TRUE(listed().empty());
}

}  // namespace
}  // namespace sw::test
