#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace sw::tween {
namespace {

using test::Journal;
using test::TweenTest;

TEST_F(TweenTest, SequencesPlaceTweensAndCallbacksInTime) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Sequence s = NewSequence();
    s.Append(DOLocalMoveX(a, 1, 0.5f).OnComplete(NoteFrame("a")))    // 0 .. 0.5
        .Join(DOLocalMoveX(b, 1, 0.25f).OnComplete(NoteFrame("b")))  // 0 .. 0.25
        .AppendCallback(NoteFrame("callback"))                       // 0.5
        .AppendInterval(0.5f)                                        // 0.5 .. 1
        .Insert(0.75f, DOScale(a, 2, 0.25f).OnComplete(NoteFrame("scale")))
        .InsertCallback(0.25f, NoteFrame("inserted"))
        .OnComplete(NoteFrame("done"));
    EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
    StepSeconds(1.2);
    EXPECT_EQ(journal,
              (Journal{"b@15", "inserted@15", "a@30", "callback@30", "scale@60", "done@60"}));
    EXPECT_EQ(a.localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, TweensInASequenceReadTheirStartWhenReached) {
    // A panel's pop: 0 → 1.1 → 0.96 → 1 on one scale, each step starting where the last ended.
    Transform& t = Make();
    t.SetLocalScale({0, 0, 0});
    Sequence pop = NewSequence().SetDelay(0.01f);
    pop.Append(DOScale(t, 1.1f, 0.25f).SetEase(Ease::Linear))
        .Append(DOScale(t, 0.96f, 0.3f).SetEase(Ease::Linear))
        .Append(DOScale(t, 1.0f, 0.2f).SetEase(Ease::Linear));
    Step(25);
    const float second = (25.0f / 60 - 0.01f - 0.25f) / 0.3f;  // how far into the second step
    EXPECT_NEAR(t.localScale().x, 1.1f + (0.96f - 1.1f) * second, 1e-4f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
}

TEST_F(TweenTest, StartDelayAndPrependedIntervalPostponeEverything) {
    Sequence delayed = NewSequence().SetDelay(0.5f);
    delayed.AppendCallback(NoteFrame("delayed"));
    Sequence prepended = NewSequence();
    prepended.AppendCallback(NoteFrame("prepended")).PrependInterval(0.25f);
    StepSeconds(1);
    EXPECT_EQ(journal, (Journal{"prepended@15", "delayed@30"}));
}

TEST_F(TweenTest, AYoyoSequencePlaysBackSilentlyAndCallsOnEachPassForwards) {
    // The hint wobble: out and back, a pause, then the same in reverse, forever.
    Transform& t = Make();
    Sequence wobble = NewSequence();
    wobble.Append(DOLocalRotate(t, {0, 0, -20}, 0.25f).SetEase(Ease::Linear))
        .Append(DOLocalRotate(t, {0, 0, 20}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(NoteFrame("edge"))
        .AppendInterval(0.25f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnStepComplete(NoteFrame("turn"));
    // The angle after the given frame (a second is 60 frames; a loop lasts one second).
    auto zAt = [&](long frame) {
        Step(static_cast<int>(frame - world.time().frameCount()));
        const float a = t.localEulerAngles().z;
        return a > 180 ? a - 360 : a;
    };
    EXPECT_NEAR(zAt(6), -8, 0.01f);    // 0.1 s
    EXPECT_NEAR(zAt(36), 8, 0.01f);    // 0.6 s: on the swing to +20
    EXPECT_NEAR(zAt(66), 20, 0.01f);   // 1.1 s: backwards, in the pause
    EXPECT_NEAR(zAt(96), -8, 0.01f);   // 1.6 s: timeline at 0.4, swinging back
    EXPECT_NEAR(zAt(114), -8, 0.01f);  // 1.9 s: timeline at 0.1
    EXPECT_NEAR(zAt(120), 0, 0.01f);   // back at the start
    EXPECT_NEAR(zAt(126), -8, 0.01f);  // forwards again, as the first time
    zAt(170);
    EXPECT_EQ(journal, (Journal{"edge@45", "turn@60", "turn@120", "edge@165"}));
}

TEST_F(TweenTest, GoingBackAcrossTweensOfOneValueLeavesTheEarliestInCharge) {
    // Two steps on the same value, played back in frames long enough to cross both at once.
    Transform& t = Make();
    Sequence s = NewSequence();
    s.Append(DOLocalMoveX(t, 2, 1).SetEase(Ease::Linear))
        .Append(DOLocalMoveX(t, 5, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Step(1, 0.1);
    Step(8, 1.0 / 3);  // 2.77 s: on the way back, 0.23 s into the second step
    EXPECT_NEAR(t.localPosition().x, 2.7f, 1e-4f);
    Step(1, 1.0 / 3);  // 3.1 s: the second step rewinds to 2, then the first sets 1.8
    EXPECT_NEAR(t.localPosition().x, 1.8f, 1e-4f);
}

TEST_F(TweenTest, ARestartingSequenceRewindsItsTweensEachLoop) {
    Transform& t = Make();
    Sequence s = NewSequence();
    s.AppendCallback(NoteFrame("start"))
        .Append(DOLocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
        .Append(DOLocalMoveY(t, 3, 0.5f).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnComplete(NoteFrame("done"));
    StepSeconds(1.25);  // a quarter into the second loop
    EXPECT_TRUE(Vector3::ApproxEqual(t.localPosition(), {1, 0, 0}, 1e-3f));
    StepSeconds(2);
    EXPECT_EQ(journal, (Journal{"start@1", "start@60", "start@120", "done@180"}));
    EXPECT_EQ(t.localPosition(), (Vector3{2, 3, 0}));
}

TEST_F(TweenTest, KillingASequenceWithOrWithoutCompleting) {
    Transform& t = Make();
    auto build = [&](const std::string& name) {
        Sequence s = NewSequence();
        s.Append(DOLocalMoveX(t, 1, 0.5f)
                     .OnComplete(Note(name + " move"))
                     .OnKill(Note(name + " move kill")))
            .AppendCallback(Note(name + " callback"))
            .Append(DOLocalMoveY(t, 1, 0.5f))
            .OnComplete(Note(name + " done"))
            .OnKill(Note(name + " kill"));
        return s;
    };
    Sequence dropped = build("dropped");
    StepSeconds(0.25);
    dropped.Kill();
    EXPECT_EQ(journal, (Journal{"dropped move kill", "dropped kill"}));

    journal.clear();
    Sequence finished = build("finished");
    StepSeconds(0.25);
    finished.Kill(true);  // the rest plays at once, callbacks included
    EXPECT_EQ(journal, (Journal{"finished move", "finished callback", "finished done",
                                "finished move kill", "finished kill"}));
    EXPECT_EQ(t.localPosition(), (Vector3{1, 1, 0}));
}

TEST_F(TweenTest, ASequenceTakesItsFirstTweensTargetForKillByTarget) {
    Transform& t = Make();
    Sequence s = NewSequence();
    s.Append(DOScale(t, 2, 0.5f)).OnKill(Note("kill"));
    Step();
    EXPECT_EQ(Kill(&t), 1);
    EXPECT_EQ(journal, (Journal{"kill"}));
}

TEST_F(TweenTest, ASequenceStopsSilentlyWhenAnObjectItMovesIsDestroyed) {
    GameObject* icon = world.CreateGameObject("icon");
    Sequence s = NewSequence();
    s.Append(DOLocalMoveX(icon->transform(), 1, 0.5f))
        .AppendCallback(Note("landed"))
        .OnComplete(Note("done"))
        .OnKill(Note("kill"));
    Step();
    world.Destroy(icon);
    StepSeconds(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NestedTweensBelongToTheirSequence) {
    LogCapture log;
    Transform& t = Make();
    Tween inner = DOLocalMoveX(t, 1, 0.5f).SetLoops(-1).OnComplete(Note("inner"));
    Sequence s = NewSequence();
    s.Append(inner).OnComplete(Note("outer"));
    EXPECT_DOUBLE_EQ(s.Duration(), 0.5);  // an endless tween plays once inside
    inner.Kill();
    inner.Pause();
    s.Append(inner);  // already placed
    Step();
    s.Append(DOScale(t, 2, 1));  // too late: the sequence is playing
    StepSeconds(0.5);
    EXPECT_EQ(journal, (Journal{"inner", "outer"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 5u);
    EXPECT_EQ(ActiveCount(), 1u);  // the unplaced scale tween still plays on its own
}

}  // namespace
}  // namespace sw::tween
