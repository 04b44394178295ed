/*
 * Checks how coroutines owned by a component are started, resumed, stopped and ended. A routine
 * runs inside StartCoroutine up to its first wait, and later stretches run as the world is
 * stepped. Most tests read progress from a counter raised before each wait, so the count is one
 * more than the number of waits completed. Routines end by returning, by throwing, by being
 * stopped through their handle, or when their object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneFixture.h"
#include "platform/base/Log.h"

namespace sw {
namespace {

class Host : public Component {};

using Routines = test::SceneTest;

// Has no exit, so it runs until something stops it. The caller's counter must stay valid for as
// long as the routine can be resumed.
Routine Ticker(int* count, float interval) {
    for (;;) {
        ++*count;
        co_await WaitForSeconds(interval);
    }
}

Routine RealTicker(int* count, float interval) {
    for (;;) {
        ++*count;
        co_await WaitForSecondsRealtime(interval);
    }
}

TEST_F(Routines, RunToTheFirstWaitAtOnceThenOnGameTime) {
    Host* host = world.CreateGameObject("H")->AddComponent<Host>();
    int n = 0;
    host->StartCoroutine(Ticker(&n, 0.5f));
    EXPECT_EQ(n, 1);
    // Total time is 0.45 s here, short of the first 0.5 s wait. It then reaches 0.55 s, past one
    // wait, and 1.55 s, past the waits ending at 1.0 and 1.5, which gives 1, 2 and 4.
    StepSeconds(0.45);
    EXPECT_EQ(n, 1);
    StepSeconds(0.1);
    EXPECT_EQ(n, 2);
    StepSeconds(1.0);
    EXPECT_EQ(n, 4);
}

TEST_F(Routines, TimeScaleZeroStopsScaledWaitsButNotRealtimeOnes) {
    Host* host = world.CreateGameObject("H")->AddComponent<Host>();
    int scaled = 0, real = 0;
    host->StartCoroutine(Ticker(&scaled, 1.0f));
    host->StartCoroutine(RealTicker(&real, 1.0f));
    world.time().SetTimeScale(0);
    // The extra 0.05 s keeps the fifth wait clear of frame rounding: the realtime routine counts 1
    // at the start plus 5, while the scaled one stays at 1.
    StepSeconds(5.05);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 6);
    world.time().SetTimeScale(1);
    StepSeconds(1.05);
    EXPECT_EQ(scaled, 2);
}

TEST_F(Routines, StopWithTheirOwnerDestroyedOrDeactivated) {
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B");
    int na = 0, nb = 0;
    a->AddComponent<Host>()->StartCoroutine(Ticker(&na, 0.1f));
    b->AddComponent<Host>()->StartCoroutine(Ticker(&nb, 0.1f));
    world.Destroy(a);
    b->SetActive(false);
    b->SetActive(true);  // coming back does not bring the routine back
    // Ten intervals pass, yet both counts keep the 1 they got inside StartCoroutine.
    StepSeconds(1);
    EXPECT_EQ(na, 1);
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(Routines, StopByHandleAndFromInsideItself) {
    Host* host = world.CreateGameObject("H")->AddComponent<Host>();
    int n = 0;
    RoutineHandle h = host->StartCoroutine(Ticker(&n, 0.1f));
    EXPECT_TRUE(world.routines().IsRunning(h));
    world.routines().Stop(h);
    StepSeconds(1);
    EXPECT_EQ(n, 1);

    RoutineHandle self;
    int m = 0;
    // The closure is a named local because a coroutine lambda reads its captures through the
    // closure object, which must outlive the routine. The same holds for `inner` and `outer` in
    // the next test.
    auto selfStopper = [&]() -> Routine {
        for (;;) {
            // The first pass runs inside StartCoroutine, before `self` is assigned, so the stop
            // waits for the third pass, two frames later. Stop doesn't cut the running pass short;
            // the routine reaches its co_await and isn't resumed.
            if (++m == 3)
                world.routines().Stop(self);
            co_await WaitForFrame{};
        }
    };
    self = host->StartCoroutine(selfStopper());
    Step(10);
    EXPECT_EQ(m, 3);
    EXPECT_FALSE(world.routines().IsRunning(self));
}

TEST_F(Routines, WaitUntilAndNestedRoutines) {
    Host* host = world.CreateGameObject("H")->AddComponent<Host>();
    bool door = false;
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_await WaitForSeconds(1);
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        co_await WaitUntil([&] { return door; });
        log.push_back("door open");
        // The nested routine runs to its own first wait in the same frame, so one Step logs both
        // "door open" and "inner start". The outer one continues once the inner has finished.
        co_await inner();
        log.push_back("outer end");
    };
    host->StartCoroutine(outer());
    Step(5);
    EXPECT_TRUE(log.empty());
    door = true;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"door open", "inner start"}));
    StepSeconds(1.1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"door open", "inner start", "inner end", "outer end"}));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(Routines, AZeroWaitStillYieldsAFrame) {
    Host* host = world.CreateGameObject("H")->AddComponent<Host>();
    int n = 0;
    // If a zero wait completed at once, the endless loop would never give control back to the
    // frame.
    host->StartCoroutine(Ticker(&n, 0));
    EXPECT_EQ(n, 1);
    Step();
    EXPECT_EQ(n, 2);
    Step();
    EXPECT_EQ(n, 3);
}

TEST_F(Routines, InactiveObjectsCannotStartRoutines) {
    GameObject* go = world.CreateGameObject("H");
    Host* host = go->AddComponent<Host>();
    go->SetActive(false);
    int n = 0;
    LogCapture log;
    // The refused start returns a handle that tests false, and the body doesn't run even to its
    // first wait, so `n` stays 0.
    EXPECT_FALSE(host->StartCoroutine(Ticker(&n, 1)));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

Routine ThrowsAfterAWait(int* count) {
    ++*count;
    // The wait puts the throw in a later frame, when the world resumes the routine, and not inside
    // the StartCoroutine call.
    co_await WaitForSeconds(0.1f);
    throw std::runtime_error("stock list out of range");
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLoggedWithItsMessageAndObject) {
    Host* host = world.CreateGameObject("Truck_3")->AddComponent<Host>();
    int n = 0, ticks = 0;
    LogCapture log;
    host->StartCoroutine(ThrowsAfterAWait(&n));
    host->StartCoroutine(Ticker(&ticks, 0.1f));
    StepSeconds(1);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "a routine on \"Truck_3\" ended by an exception: stock list out of range"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_GE(ticks, 10) << "the object's other routines go on";
}

}  // namespace
}  // namespace sw
