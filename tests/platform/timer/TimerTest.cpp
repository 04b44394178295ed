#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/SceneFixture.h"
#include "platform/timer/TimerManager.h"

namespace sw::timer {
namespace {

using Journal = std::vector<std::string>;

std::string Note(const char* what, double value) {
    std::ostringstream out;
    out << what << ' ' << value;
    return out.str();
}

class Timers : public test::SceneTest {
protected:
    // Settings that write "tick <elapsed>" and "done" into the journal.
    Settings Logged(double duration, double interval, TimeMode time = TimeMode::Game) {
        return {.duration = duration,
                .interval = interval,
                .time = time,
                .onUpdate = [this](const Tick& t) { j.push_back(Note("tick", t.elapsed)); },
                .onComplete = [this] { j.push_back("done"); }};
    }
    // One frame that moves the real clock by `seconds`.
    void RealFrame(double seconds) { Step(1, seconds); }

    Journal j;
};

class Host : public Component {};

TEST_F(Timers, IntervalTicksCarryOvershootAndFireBeforeCompletion) {
    Timer t = Start(Logged(4, 1, TimeMode::Real));
    RealFrame(2.5);  // two whole seconds pass in one frame
    EXPECT_EQ(j, (Journal{"tick 1", "tick 2"}));
    RealFrame(0.5);  // the carried half second makes the third
    EXPECT_EQ(j.back(), "tick 3");
    EXPECT_NEAR(t.Elapsed(), 3.0, 1e-9);
    EXPECT_NEAR(t.Remaining(), 1.0, 1e-9);
    RealFrame(5);
    EXPECT_EQ(j, (Journal{"tick 1", "tick 2", "tick 3", "tick 4", "done"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Timers, SixtyFramesOfASixtiethMakeOneSecond) {
    Start(Logged(2, 1));
    Step(60);
    EXPECT_EQ(j, (Journal{"tick 1"}));
    Step(60);
    EXPECT_EQ(j, (Journal{"tick 1", "tick 2", "done"}));
}

TEST_F(Timers, FrameUpdatesReportProgressAndEndAtTheFullDuration) {
    std::vector<double> fill;
    Start({.duration = 0.5,
           .onUpdate = [&](const Tick& t) { fill.push_back(t.elapsed / 0.5); },
           .onComplete = [&] { fill.push_back(-1); }});
    Step(40);
    ASSERT_EQ(fill.size(), 31u);  // 30 frames, then completion
    EXPECT_NEAR(fill[0], 1.0 / 30, 1e-6);
    EXPECT_DOUBLE_EQ(fill[29], 1.0);  // a progress bar reaches full before the end fires
    EXPECT_EQ(fill[30], -1);
}

TEST_F(Timers, RealTimeRunsAtTimeScaleZeroAndGameTimeStandsStill) {
    int real = 0, game = 0;
    Start({.duration = 1, .time = TimeMode::Real, .onComplete = [&] { ++real; }});
    Timer g = Start({.duration = 1, .onComplete = [&] { ++game; }});
    world.time().SetTimeScale(0);
    StepSeconds(3);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    EXPECT_DOUBLE_EQ(g.Elapsed(), 0);
    world.time().SetTimeScale(2);  // game time now runs twice as fast
    StepSeconds(0.51);
    EXPECT_EQ(game, 1);
}

TEST_F(Timers, GameTimeNeverJumpsFurtherThanAFrameMayMove) {
    Start(Logged(10, 1));
    RealFrame(2.5);  // a stall: game time moves at most Time::kMaximumDeltaTime
    EXPECT_TRUE(j.empty());
    Start(Logged(10, 1, TimeMode::Real));
    RealFrame(0);
    RealFrame(2.5);
    EXPECT_EQ(j, (Journal{"tick 1", "tick 2"}));
}

TEST_F(Timers, LoopsCarryAcrossCyclesAndTickWithoutAGap) {
    std::vector<std::pair<int, int>> ticks;  // (cycle, count)
    int cycles = 0;
    Start({.duration = 3,
           .interval = 1,
           .loop = true,
           .time = TimeMode::Real,
           .onUpdate = [&](const Tick& t) { ticks.emplace_back(t.cycle, t.count); },
           .onComplete = [&] { ++cycles; }});
    RealFrame(2.5);
    RealFrame(2.5);
    RealFrame(2.5);  // 7.5 s: two whole cycles and one tick of the third
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(ticks, (std::vector<std::pair<int, int>>{
                         {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 1}}));
}

TEST_F(Timers, ForeverTicksButNeverCompletes) {
    Timer t = Start(Logged(kForever, 1, TimeMode::Real));
    StepSeconds(100);
    EXPECT_EQ(j.size(), 100u);
    EXPECT_EQ(j.back(), "tick 100");
    EXPECT_TRUE(t.IsActive());
}

TEST_F(Timers, CancelledFromInsideItsOwnCallbacksNeverCompletes) {
    Timer self;
    int ticks = 0, done = 0;
    self = Start({.duration = 5,
                  .interval = 1,
                  .time = TimeMode::Real,
                  .onUpdate =
                      [&](const Tick&) {
                          ++ticks;
                          self.Cancel();
                          // The freed slot must not be handed to this new timer mid-call.
                          After(0.1, [&] { ++done; });
                      },
                  .onComplete = [&] { ++done; }});
    RealFrame(3);  // three ticks were due; the first cancels the rest
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(self.IsActive());
    StepSeconds(6);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(done, 1);  // only the delayed call the tick started

    int cycles = 0;
    Timer loop;
    loop = Start({.duration = 1, .loop = true, .onComplete = [&] {
                      ++cycles;
                      loop.Cancel();
                  }});
    StepSeconds(5);
    EXPECT_EQ(cycles, 1);
}

TEST_F(Timers, CancelAndPauseFromOutside) {
    Timer cancelled = Start(Logged(1, 0));
    cancelled.Cancel();
    cancelled.Cancel();  // twice is harmless
    StepSeconds(2);
    EXPECT_TRUE(j.empty());

    Timer t =
        Start({.duration = 2, .time = TimeMode::Real, .onComplete = [&] { j.push_back("done"); }});
    StepSeconds(1);
    t.Pause();
    EXPECT_TRUE(t.IsPaused());
    StepSeconds(5);
    EXPECT_NEAR(t.Elapsed(), 1.0, 1e-6);
    EXPECT_TRUE(j.empty());
    t.Resume();
    StepSeconds(1.01);
    EXPECT_EQ(j, (Journal{"done"}));
}

TEST_F(Timers, ATimerStartedRightAfterOneIsCancelledRunsAtItsOwnPace) {
    // A tip restarted between two frames: the new timer takes the cancelled one's place.
    Timer first = Start(Logged(3, 0));
    StepSeconds(2);
    first.Cancel();
    Timer second = Start({.duration = 3, .onComplete = [&] { j.push_back("done"); }});
    StepSeconds(2.9);
    EXPECT_TRUE(second.IsActive());
    EXPECT_NEAR(second.Elapsed(), 2.9, 0.05);
    StepSeconds(0.2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "done"), 1);
}

TEST_F(Timers, PausedInsideATickKeepsTheRestForLater) {
    Timer t;
    int ticks = 0;
    t = Start({.duration = 10, .interval = 1, .time = TimeMode::Real, .onUpdate = [&](const Tick&) {
                   if (++ticks == 1)
                       t.Pause();
               }});
    RealFrame(3);
    EXPECT_EQ(ticks, 1);
    t.Resume();
    RealFrame(0);  // the two ticks already due fire on resume, none is lost
    EXPECT_EQ(ticks, 3);
}

TEST_F(Timers, StopWithTheirOwnerDestroyedOrDeactivated) {
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B");
    Host* host = b->AddComponent<Host>();
    Timer byObject = Start({.duration = 1, .owner = a, .onComplete = [&] { j.push_back("a"); }});
    Timer byComponent =
        Start({.duration = 1, .owner = host, .onComplete = [&] { j.push_back("b"); }});
    Start({.duration = 1, .onComplete = [&] { j.push_back("free"); }});
    world.Destroy(a);
    b->SetActive(false);
    Step();
    b->SetActive(true);  // coming back does not bring the timer back
    StepSeconds(2);
    EXPECT_EQ(j, (Journal{"free"}));
    EXPECT_FALSE(byObject.IsActive());
    EXPECT_FALSE(byComponent.IsActive());
    EXPECT_EQ(TimerManager::Instance().ActiveCount(), 0u);
}

TEST_F(Timers, RefuseAnInactiveOwnerOrANanTime) {
    LogCapture log;
    GameObject* hidden = world.CreateGameObject("Hidden");
    hidden->SetActive(false);
    EXPECT_FALSE(After(
                     1, [] {}, TimeMode::Game, hidden)
                     .IsActive());
    EXPECT_FALSE(Start({.duration = std::nan("")}).IsActive());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(Timers, DelayedCallsOnEitherClock) {
    After(0.5, [&] { j.push_back("game"); });
    After(
        1.0, [&] { j.push_back("real"); }, TimeMode::Real);
    After(-3, [&] { j.push_back("now"); });  // a negative delay runs on the next frame
    Step();
    EXPECT_EQ(j, (Journal{"now"}));
    world.time().SetTimeScale(0.5f);
    StepSeconds(0.95);
    EXPECT_EQ(j, (Journal{"now"}));
    StepSeconds(0.1);
    EXPECT_EQ(j, (Journal{"now", "game", "real"}));
}

TEST_F(Timers, StartedDuringAFrameCountFromTheNext) {
    // A component starts a timer in its Update, which runs before the timers tick.
    class Starter : public Component {
    public:
        Journal* j = nullptr;
        Timer started;

    protected:
        void Update() override {
            if (!started.IsActive() && j->empty())
                started = After(1.0 / 60, [this] { j->push_back("done"); });
        }
    };
    auto* s = world.CreateGameObject("S")->AddComponent<Starter>();
    s->j = &j;
    Step();
    EXPECT_TRUE(j.empty());  // the frame it was started in does not count
    Step();
    EXPECT_EQ(j, (Journal{"done"}));
}

TEST(TimerHandles, ReadInactiveOnceTheirWorldIsGone) {
    Timer stale;
    {
        World first;
        stale = Start({.duration = 10});
        EXPECT_TRUE(stale.IsActive());
    }
    World second;
    Timer fresh = Start({.duration = 10});
    EXPECT_FALSE(stale.IsActive());
    stale.Cancel();  // must not touch the new world's timer in the same slot
    EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
}  // namespace sw::timer

namespace sw {
namespace {

TEST(TimerOwner, ARecycledObjectLosesItsTimerEvenWhenBackOnWithinTheFrame) {
    World world;
    auto clock = std::make_shared<VirtualClock>();
    world.time().SetRealClock(clock);
    GameObject* customer = world.CreateGameObject("Customer");
    int fired = 0;
    timer::Start({.duration = 1, .owner = customer, .onComplete = [&] { ++fired; }});
    customer->SetActive(false);  // back to the pool...
    customer->SetActive(true);   // ...and handed out again before timers tick
    world.Step(120, 1.0 / 60, clock.get());
    EXPECT_EQ(fired, 0);
    timer::Start({.duration = 1, .owner = customer, .onComplete = [&] { ++fired; }});
    world.Step(120, 1.0 / 60, clock.get());
    EXPECT_EQ(fired, 1);  // a timer started after the hand-out runs
}

}  // namespace
}  // namespace sw
