// Clip events: when they fire, how often, and what listeners may do while they fire.
#include <cmath>
#include <functional>

#include "AnimFixture.h"

namespace sw::test {
namespace {

// A once clip like a card's trip down the line: events along it, one at the very end.
AnimationClip Trip() {
    // The two PlayPart events differ only in time and parameter, 1 and 2, which lets a test tell
    // them apart. Finish sits exactly on the clip's length of 10 s, so it fires only if the end
    // itself counts as reached.
    return Clip("Make", 10, false,
                {Event("Begin", 0), Event("PlayPart", 2, 1), Event("PlayPart", 4, 2),
                 Event("Pack", 9.5f), Event("Finish", 10)});
}

struct SpeedCase {
    const char* name;
    std::function<void(Animator&, World&)> start;
    // Must equal the product of all the speeds that start sets, since the expected frames are
    // worked out from it: an animator speed of 2 and a state speed of 2 make 4.
    double rate;  // clip seconds per game second
};

class EventTimes : public AnimTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(EventTimes, FireOnceOnTheFrameThatReachesThem) {
    animator->AddClip(Trip());
    GetParam().start(*animator, world);
    // Runs 11 s of clip time, one more than the clip lasts, so the last event is well inside. At
    // rate 5 that is 704 / 5 = 140.8, rounded up to 141 frames.
    Frames(static_cast<int>(std::ceil(11 * 64 / GetParam().rate)));
    const std::vector<std::pair<std::string, float>> expected = {
        {"Begin", 0}, {"PlayPart", 2}, {"PlayPart", 4}, {"Pack", 9.5f}, {"Finish", 10}};
    ASSERT_EQ(fired.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // An event belongs to the first frame whose clip time is at or past it. At rate 5, Pack is
        // due at 9.5 * 64 / 5 = 121.6, so on frame 122. Begin works out to 0 but can fire no
        // earlier than the first step, hence the lower bound of 1.
        long frame =
            std::max(1L, static_cast<long>(std::ceil(expected[i].second * 64 / GetParam().rate)));
        EXPECT_EQ(fired[i].name, expected[i].first);
        EXPECT_EQ(fired[i].frame, frame)
            << expected[i].first << " at " << expected[i].second << " s";
    }
    EXPECT_EQ(fired[1].intParameter, 1);
    EXPECT_EQ(fired[2].intParameter, 2);
    EXPECT_TRUE(animator->finished());
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, EventTimes,
    ::testing::Values(SpeedCase{"One", [](Animator& a, World&) { a.Play("Make"); }, 1},
                      SpeedCase{"StateAtFive", [](Animator& a, World&) { a.Play("Make", 5); }, 5},
                      SpeedCase{"AnimatorAtFive",
                                [](Animator& a, World&) {
                                    a.SetSpeed(5);
                                    a.Play("Make");
                                },
                                5},
                      SpeedCase{"GameTimeAtFive",
                                [](Animator& a, World& w) {
                                    w.time().SetTimeScale(5);
                                    a.Play("Make");
                                },
                                5},
                      SpeedCase{"BothAtTwo",
                                [](Animator& a, World&) {
                                    a.SetSpeed(2);
                                    a.Play("Make", 2);
                                },
                                4}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AnimTest, ALongFrameFiresWhatItJumpsOverOnceAndInOrder) {
    animator->AddClip(Trip());
    animator->Play("Make");
    Frames(192);  // 3 s
    EXPECT_EQ(Names(), (std::vector<std::string>{"Begin", "PlayPart"}));
    animator->SetSpeed(26);
    // The frame lands exactly on Pack's 9.5 s, so the end of a frame's span counts as reached.
    Step(1, 0.25);  // 6.5 s of clip in one frame: 3 s → 9.5 s
    ASSERT_EQ(Names(), (std::vector<std::string>{"Begin", "PlayPart", "PlayPart", "Pack"}));
    EXPECT_EQ(fired[2].frame, fired[3].frame);
    Step(1, 0.25);
    // The frame before has already run past the 10 s end. These extra frames show that Finish does
    // not repeat and that the normalized time stays at 1.
    Step(5, 0.25);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Begin", "PlayPart", "PlayPart", "Pack", "Finish"}));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimTest, ALoopFiresEachEventOncePerPassEvenWhenAFrameSpansSeveral) {
    // The last event lies beyond the clip's 1 s length, so no pass ever reaches it, however long
    // the loop runs.
    animator->AddClip(
        Clip("Fan", 1, true,
             {Event("Start", 0), Event("Mid", 0.5f), Event("End", 1), Event("PastTheEnd", 1.5f)}));
    animator->Play("Fan");
    Frames(192);  // three passes: 0 → 3 s
    EXPECT_EQ(Fires("Start"), 4) << "at 0, 1, 2 and 3 s";
    EXPECT_EQ(Fires("Mid"), 3);
    EXPECT_EQ(Fires("End"), 3);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 3.0f);

    fired.clear();
    animator->SetSpeed(160);
    Frames(1);  // 2.5 passes at once: 3 → 5.5 s
    // Start at 3 s fired in the run before and is not repeated, so the span opens with Mid at 3.5
    // s. At each wrap End comes before Start, though both fall on the same moment, and the last
    // Mid lands exactly on 5.5 s.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Mid", "End", "Start", "Mid", "End", "Start", "Mid"}));
    EXPECT_EQ(Fires("PastTheEnd"), 0);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 5.5f);
}

TEST_F(AnimTest, EventsRebuiltAtRunTimeBelongToThisAnimatorOnly) {
    animator->AddClip(Trip());
    GameObject* other = world.CreateGameObject("OtherCard");
    auto* twin = other->AddComponent<Animator>();
    twin->AddClip(Trip());
    long twinFires = 0;
    twin->AddEventListener([&](const AnimationEvent&) { ++twinFires; });

    animator->ClearEvents("Make");
    // The events are added out of time order on purpose: Printing at 1 s must still fire before
    // the two at 5 s.
    animator->AddEvent("Make", Event("PlayPart", 5, 6));
    animator->AddEvent("Make", Event("Printing", 1));
    animator->AddEvent("Make", Event("PlayPart", 5, 6));  // added twice: fires twice
    EXPECT_EQ(animator->Events("Make").size(), 3u);
    animator->Play("Make");
    twin->Play("Make");
    Frames(64 * 11);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Printing", "PlayPart", "PlayPart"}));
    EXPECT_EQ(twinFires, 5) << "the other animator kept the clip's own events";
}

TEST_F(AnimTest, AListenerThatSwitchesStateEndsTheOldPassEvents) {
    // Finish and Late share the time of 2 s, so both are due in the same frame. Late must still
    // stay silent, because the listener leaves the state while Finish is being handled.
    animator->AddClip(
        Clip("Paper", 6, false, {Event("Finish", 2), Event("Late", 2), Event("Never", 3)}));
    animator->AddClip(Clip("PaperOut", 2, false, {Event("Out", 0)}));
    animator->AddEventListener([&](const AnimationEvent& e) {
        if (e.functionName == "Finish")
            animator->PlayFromStart("PaperOut");
    });
    animator->Play("Paper");
    // Four seconds would also carry Paper past Never at 3 s if the switch had not taken hold.
    Frames(64 * 4);
    ASSERT_EQ(Names(), (std::vector<std::string>{"Finish", "Out"}));
    EXPECT_EQ(fired[1].frame, fired[0].frame + 1) << "the new state starts on the next frame";
    EXPECT_EQ(animator->currentState(), "PaperOut");
}

TEST_F(AnimTest, RemovedListenersAndListenersOfFreedOwnersHearNothing) {
    animator->AddClip(Clip("Tick", 1, true, {Event("Tick", 0.5f)}));
    GameObject* panel = world.CreateGameObject("Panel");
    long panelHeard = 0;
    long removedHeard = 0;
    animator->AddEventListener([&](const AnimationEvent&) { ++panelHeard; }, panel);
    // This listener has no owner, so it is taken off by its id, while the one above ends with the
    // panel that owns it.
    int id = animator->AddEventListener([&](const AnimationEvent&) { ++removedHeard; });
    animator->Play("Tick");
    // One pass of the loop, in which all three listeners hear the Tick at 0.5 s. The 128 frames
    // after the removals add two more passes, which only the fixture's own listener hears: 1 + 2 =
    // 3.
    Frames(64);
    animator->RemoveEventListener(id);
    world.DestroyImmediate(panel);
    Frames(128);
    EXPECT_EQ(Fires("Tick"), 3);
    EXPECT_EQ(panelHeard, 1);
    EXPECT_EQ(removedHeard, 1);
}

}  // namespace
}  // namespace sw::test
