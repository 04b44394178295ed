/*
 * Plays single tweens in a simulated world and checks values, timing, callbacks and handle
 * lifetime. A typical test makes a transform, starts a tween through a shortcut or a getter and
 * setter pair, steps the world, then compares the result with the journal. Times are whole frames
 * at 60 a second, so an entry such as "done@90" means 1.5 s after the world began. The order of
 * journal entries is part of what is tested. The last test does without the fixture because it
 * needs two worlds, one after the other.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/timer/Timer.h"

namespace sw::tween {
namespace {

using test::Journal;
using test::TweenTest;

// Seconds in one frame of the fixture's clock.
constexpr float kFrame = 1.0f / 60;

TEST_F(TweenTest, TransformShortcutsReachTheirEndValues) {
    Transform& parent = Make("parent");
    parent.SetPosition({100, 0, 0});
    Transform& t = Make();
    t.SetParent(&parent, false);
    // The cases share one transform and run in order, each starting from what the earlier ones
    // left. The tweens are wrapped in functions so that they are made only when their turn comes;
    // made in the table, they would all play at once.
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<bool()> atEnd;
    } cases[] = {
        {"move",
         [&] {
             return DOMove(t, {1, 2, 3}, 0.5f);
         },
         [&] {
             // Compared in world space: with the parent at x = 100, the local x has to end at -99.
             return Vector3::ApproxEqual(t.position(), {1, 2, 3});
         }},
        {"local move",
         [&] {
             return DOLocalMove(t, {4, 5, 6}, 0.5f);
         },
         [&] {
             return t.localPosition() == Vector3{4, 5, 6};
         }},
        {"local y only", [&] { return DOLocalMoveY(t, -7, 0.5f); },
         [&] {
             // The 4 and 6 are left from the local move above and show that the other two axes are
             // untouched.
             return t.localPosition() == Vector3{4, -7, 6};
         }},
        {"scale", [&] { return DOScale(t, 2, 0.5f); },
         [&] {
             return t.localScale() == Vector3{2, 2, 2};
         }},
        {"scale y only", [&] { return DOScaleY(t, 0.5f, 0.5f); },
         [&] {
             // Likewise, x and z keep the 2 from the uniform scale before.
             return t.localScale() == Vector3{2, 0.5f, 2};
         }},
        {"local rotate",
         [&] {
             return DOLocalRotate(t, {0, 90, 0}, 0.5f);
         },
         [&] {
             return Vector3::ApproxEqual(t.forward(), {1, 0, 0}, 1e-4f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween tw = c.make();
        StepSeconds(0.25);
        // Halfway through, the end must not be reached yet, which rules out a tween that simply
        // jumps there.
        EXPECT_FALSE(c.atEnd());
        StepSeconds(0.25);
        EXPECT_TRUE(c.atEnd());
        EXPECT_FALSE(tw.IsActive());  // auto-killed at the end
    }
}

TEST_F(TweenTest, EasesShapeTheWayAndTheDefaultIsOutQuad) {
    Transform& linear = Make("linear");
    Transform& byDefault = Make("default");
    DOLocalMoveX(linear, 10, 1).SetEase(Ease::Linear);
    DOLocalMoveX(byDefault, 10, 1);
    StepSeconds(0.25);
    EXPECT_NEAR(linear.localPosition().x, 2.5f, 1e-3f);
    // OutQuad at a quarter of the time is 1 - 0.75 * 0.75 = 0.4375, so x is about 4.375 against
    // 2.5 for the linear one.
    EXPECT_NEAR(byDefault.localPosition().x, 10 * Evaluate(Ease::OutQuad, 0.25f), 1e-3f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    Transform& t = Make();
    DOLocalMoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(NoteFrame("done"));
    StepSeconds(0.25);
    t.SetLocalPosition({6, 0, 0});  // moved while the tween waits
    StepSeconds(0.75);              // 0.5 s into the tween: halfway from 6
    EXPECT_NEAR(t.localPosition().x, 8, 1e-3f);
    StepSeconds(0.5);
    // The 0.5 s delay plus the 1 s tween end at 1.5 s, which is frame 90.
    EXPECT_EQ(journal, (Journal{"done@90"}));
}

TEST_F(TweenTest, LoopsFireStepCompleteAtEachEnd) {
    Transform& t = Make();
    DOLocalMoveX(t, 1, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo)
        .OnStepComplete(NoteFrame("step"))
        .OnComplete(NoteFrame("done"));
    StepSeconds(0.75);  // on the way back
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    StepSeconds(1);
    // The last loop's end fires both callbacks, the step before the completion.
    EXPECT_EQ(journal, (Journal{"step@30", "step@60", "step@90", "done@90"}));
    EXPECT_FLOAT_EQ(t.localPosition().x, 1);  // an odd number of yoyo loops ends forwards

    // Four loops from 0 to 1: Restart ends on 1, an even number of yoyo passes ends back on 0, and
    // Incremental adds 1 per loop to reach 4. A new object per case keeps the start at 0.
    struct Case {
        LoopType type;
        float atEnd;
    } cases[] = {{LoopType::Restart, 1}, {LoopType::Yoyo, 0}, {LoopType::Incremental, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform& u = Make();
        DOLocalMoveX(u, 1, 0.25f).SetLoops(4, c.type);
        StepSeconds(1.1);
        EXPECT_NEAR(u.localPosition().x, c.atEnd, 1e-5f);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompletingOnlyKillsThem) {
    Transform& t = Make();
    Tween spin =
        DOLocalMoveX(t, 1, 0.1f).SetLoops(-1).OnComplete(Note("done")).OnKill(Note("kill"));
    StepSeconds(10);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_TRUE(std::isinf(spin.Duration()));
    spin.Kill(true);  // there is no end to jump to
    // Asking for completion adds no "done", because an endless tween has no last loop; only the
    // kill is reported.
    EXPECT_EQ(journal, (Journal{"kill"}));
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesWait) {
    Transform& ui = Make("ui");
    Transform& world3d = Make("world");
    DOLocalMoveX(ui, 1, 0.5f).SetUpdate(true).OnComplete(Note("ui"));
    DOLocalMoveX(world3d, 1, 0.5f).OnComplete(Note("world"));
    // Set after both tweens exist: the scale acts on running tweens, not just on ones made later.
    world.time().SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(journal, (Journal{"ui"}));
    EXPECT_EQ(world3d.localPosition().x, 0);
    world.time().SetTimeScale(1);
    // The scaled tween gained nothing while stopped, so it needs its full 0.5 s now.
    StepSeconds(0.5);
    EXPECT_EQ(journal, (Journal{"ui", "world"}));
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Tween ta = DOLocalMoveX(a, 10, 1).OnComplete(Note("a done")).OnKill(Note("a kill"));
    Tween tb = DOLocalMoveX(b, 10, 1).SetDelay(5).OnComplete(Note("b done")).OnKill(Note("b kill"));
    StepSeconds(0.5);
    const float reached = a.localPosition().x;
    ta.Kill();
    tb.Kill(true);  // even in its delay it jumps to the end
    // Completion is reported before the kill, and a plain kill reports no completion.
    EXPECT_EQ(journal, (Journal{"a kill", "b done", "b kill"}));
    EXPECT_EQ(b.localPosition().x, 10);
    StepSeconds(1);
    EXPECT_EQ(a.localPosition().x, reached);  // a killed tween leaves things where they were
    EXPECT_FALSE(ta.IsActive());
    ta.Kill(true);  // a dead handle does nothing
    // Still the three entries from above: killing the dead handle ran no callback again.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TweenTest, KillByTargetFindsOnlyThatTargetsTweens) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    float alpha = 1;
    DOLocalMoveX(a, 1, 1).OnComplete(Note("a move"));
    DOScale(a, 2, 1).OnComplete(Note("a scale"));
    DOLocalMoveX(b, 1, 1).OnComplete(Note("b move"));
    // A tween on a plain value has no object to be found by, so the variable's address serves as
    // its target.
    To([&] { return alpha; }, [&](float v) { alpha = v; }, 0, 1)
        .SetTarget(&alpha)
        .OnComplete(Note("fade"));
    Step();
    EXPECT_TRUE(IsTweening(&a));
    // Kill returns how many tweens it ended: the move and the scale of a, which also jump to their
    // ends.
    EXPECT_EQ(Kill(&a, true), 2);
    // Killed without completing, so "fade" never reaches the journal.
    EXPECT_EQ(Kill(&alpha), 1);
    EXPECT_EQ(journal, (Journal{"a move", "a scale"}));
    EXPECT_EQ(a.localScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(IsTweening(&a));
    EXPECT_TRUE(IsTweening(&b));
    EXPECT_EQ(ActiveCount(), 1u);
}

TEST_F(TweenTest, ADestroyedObjectStopsItsTweensSilently) {
    GameObject* doomed = world.CreateGameObject("doomed");
    GameObject* widget = world.CreateGameObject("widget");
    float fill = 0;
    DOLocalMoveX(doomed->transform(), 1, 1)
        .OnUpdate(Note("update"))
        .OnComplete(Note("done"))
        .OnKill(Note("kill"));
    // This tween only knows a getter and a setter; the link is what ties its life to the widget.
    To([&] { return fill; }, [&](float v) { fill = v; }, 1, 1)
        .SetLink(widget)
        .OnComplete(Note("fill"));
    Step();
    // The first frame noted an "update"; cleared, so that anything found later came after the
    // destruction.
    journal.clear();
    world.Destroy(doomed);
    world.Destroy(widget);
    const float filled = fill;
    StepSeconds(2);
    // Even OnKill stays quiet when the object goes, unlike after an explicit Kill.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fill, filled);
    EXPECT_EQ(ActiveCount(), 0u);

    // Deactivation is not destruction: the tween goes on.
    GameObject* hidden = world.CreateGameObject("hidden");
    DOLocalMoveX(hidden->transform(), 1, 0.5f).OnComplete(Note("hidden done"));
    hidden->SetActive(false);
    StepSeconds(0.6);
    EXPECT_EQ(journal, (Journal{"hidden done"}));
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartOthers) {
    Transform& t = Make();
    // Declared before it is assigned so that the callback can capture the handle by reference and
    // kill through it.
    Tween self;
    int updates = 0;
    self = DOLocalMoveX(t, 1, 1).OnUpdate([&] {
        // Completing from inside its own update plays the rest (this update included) once.
        ++updates;
        self.Kill(true);
    });
    self.OnComplete([&] {
        journal.push_back("done");
        DOScale(t, 3, 0.1f).OnComplete(Note("next"));
    });
    self.OnKill(Note("kill"));
    StepSeconds(0.5);
    EXPECT_EQ(journal, (Journal{"done", "kill", "next"}));
    // One update from the frame and one from the jump to the end. The Kill inside that second
    // update must not complete the tween again, or this would recurse.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(t.localPosition().x, 1);

    // Killed in its own update, then another made there: it must not take over the slot
    // whose callback is still running.
    Tween other;
    other = DOLocalMoveY(t, 1, 1).OnUpdate([&] {
        other.Kill();
        // This tween is made while the killed tween's callback is still on the stack.
        DOLocalMoveZ(t, 1, 0.1f).OnComplete(Note("made inside"));
    });
    StepSeconds(0.5);
    EXPECT_EQ(journal.back(), "made inside");
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
    Transform& t = Make();
    t.SetLocalPosition({2, 0, 0});
    // Relative makes 3 an offset: from 2 it ends at 5.
    DOLocalMoveX(t, 3, 0.5f).SetRelative();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(t.localPosition().x, 5);

    DOLocalMoveX(t, 0, 0.5f).From();  // jumps to 0 now, plays back to 5
    // Checked without a step in between, since From applies its value at once.
    EXPECT_EQ(t.localPosition().x, 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(t.localPosition().x, 5);

    // 4 units per second over 10 units: 2.5 s.
    Tween move = DOLocalMove(t, {5, 6, 8}, 4).SetSpeedBased().OnComplete(NoteFrame("arrived"));
    // The speed becomes a duration only when the tween starts and its distance is known, so one
    // frame is played before asking.
    Step();
    EXPECT_DOUBLE_EQ(move.Duration(), 2.5);
    StepSeconds(2.5);
    // The two halves of a second above used 60 frames; 2.5 s adds 150.
    EXPECT_EQ(journal, (Journal{"arrived@" + std::to_string(60 + 150)}));
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldNot) {
    Transform& t = Make();
    t.SetLocalEulerAngles({0, 0, 350});
    DOLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);  // through 0, not back through 180
    StepSeconds(0.5);
    // From 350 to 10 degrees the short way is 20, so halfway lies at 0. The long way would be at
    // 180 here.
    EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::Identity()), 0, 0.01f);

    Transform& spin = Make();
    // A full turn ends in the rotation it began with, so the short way would not move at all; this
    // mode keeps the 360 degrees as given.
    DOLocalRotate(spin, {0, 360, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_TRUE(Vector3::ApproxEqual(spin.forward(), {0, 0, -1}, 1e-3f));  // half a turn
}

TEST_F(TweenTest, PauseRestartRewindAndKeepingATweenAlive) {
    Transform& t = Make();
    // Without SetAutoKill(false) the tween would be gone at its end, and the rewind and restart
    // below would have nothing to act on.
    Tween tw =
        DOLocalMoveX(t, 1, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Note("done"));
    StepSeconds(0.5);
    tw.Pause();
    StepSeconds(1);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    tw.Play();
    StepSeconds(0.6);
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_TRUE(tw.IsActive());
    tw.Rewind();
    EXPECT_EQ(t.localPosition().x, 0);
    // Rewinding also leaves the tween stopped: half a second later it has not moved.
    StepSeconds(0.5);
    EXPECT_EQ(t.localPosition().x, 0);
    // Restart both returns to the beginning and plays, which gives the second "done".
    tw.Restart();
    StepSeconds(1);
    EXPECT_EQ(journal, (Journal{"done", "done"}));
}

TEST_F(TweenTest, DelayedCallsAndPlainValues) {
    DelayedCall(0.5f, NoteFrame("game"));
    DelayedCall(0.5f, NoteFrame("real"), true);
    world.time().SetTimeScale(0.5f);
    std::vector<float> seen;
    Float(4, 0, 0.05f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).SetUpdate(true);
    StepSeconds(1.1);
    // At half speed 0.5 s of game time lasts 1 s, hence frame 60; the unscaled call comes at frame
    // 30.
    EXPECT_EQ(journal, (Journal{"real@30", "game@60"}));
    // 0.05 s is three frames, with one setter call in each. ASSERT rather than EXPECT, because the
    // lines below index into the vector.
    ASSERT_EQ(seen.size(), 3u);
    // After one frame a third of the way is done: 4 - 4/3, about 2.67.
    EXPECT_NEAR(seen[0], 4 - 4 * kFrame / 0.05f, 1e-3f);
    EXPECT_EQ(seen[2], 0);
}

TEST_F(TweenTest, ColourAndVectorValuesBlendPerChannel) {
    Color c{1, 0, 0, 1};
    Vector3 v{};
    To([&] { return c; }, [&](Color x) { c = x; }, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{2, 4, 6}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.b, 0.5f, 1e-3f);
    // Alpha runs from 1 to 0 along with the colours, so it is also halfway.
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    EXPECT_TRUE(Vector3::ApproxEqual(v, {1, 2, 3}, 1e-3f));
}

TEST_F(TweenTest, TimersTickBeforeTweensInTheSameFrame) {
    // A timer that stops an animation at the end of its wait does so before the tween moves.
    Transform& t = Make();
    Tween move = DOLocalMoveX(t, 1, 1).OnUpdate(NoteFrame("tween"));
    timer::After(0.5, [&] {
        journal.push_back("timer@" + std::to_string(world.time().frameCount()));
        move.Kill();
    });
    StepSeconds(1);
    // Tween entries for frames 1 to 29 plus the timer's make 30. Were tweens to move first, frame
    // 30 would add another and the count would be 31.
    EXPECT_EQ(journal.size(), 30u);
    EXPECT_EQ(journal.back(), "timer@30");
}

TEST_F(TweenTest, ATweenMadeDuringAFramePlaysFromTheNext) {
    // Made by a timer, which ticks before the tweens in the same frame.
    Transform& t = Make();
    timer::After(0.5, [&] { DOLocalMoveX(t, 1, 0.5f).OnComplete(NoteFrame("done")); });
    StepSeconds(1.1);
    // Made in frame 30, it first advances in frame 31 and its 30 frames end at 60. Playing at once
    // would give 59.
    EXPECT_EQ(journal, (Journal{"done@60"}));
}

TEST(TweenHandles, ReadInactiveOnceTheirWorldIsGone) {
    Tween stale;
    {
        // The inner scope destroys this world before the second one is made, while the handle
        // outlives it.
        World first;
        float x = 0;
        stale = Float(0, 1, 10, [&](float v) { x = v; });
        EXPECT_TRUE(stale.IsActive());
    }
    World second;
    float y = 0;
    Tween fresh = Float(0, 1, 10, [&](float v) { y = v; });
    EXPECT_FALSE(stale.IsActive());
    stale.Kill();  // must not touch the new world's tween in the same slot
    EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
}  // namespace sw::tween
