// Playing states and posing the object and its children.
#include "AnimFixture.h"
#include "platform/base/Log.h"

namespace sw::test {
namespace {

// Builds a track in one expression, so a test can hand it straight to a clip's track list. The
// path is relative to the animated object, with "" for the object itself, and key times are in
// seconds of the clip.
AnimationTrack Track(std::string path, TrackProperty property, std::vector<Keyframe> keys) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = property;
    t.keys = std::move(keys);
    return t;
}

TEST_F(AnimTest, PlayingTheStateThatPlaysLeavesItRunning) {
    // An event at time 0 fires when the state starts and again each time the loop comes round,
    // which makes its count a measure of restarts.
    animator->AddClip(Clip("walk", 1, true, {Event("Step", 0)}));
    animator->AddClip(Clip("idle", 2, true));
    animator->Play("walk");
    Frames(16);
    animator->Play("walk");  // an agent asks again every frame while it walks
    Frames(16);
    // 32 frames of 1/64 s are 0.5 s of a 1 s clip. Had the second Play restarted it, this would be
    // 0.25 and Step would have fired twice.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_EQ(Fires("Step"), 1);

    // From 0.5, 16 frames at double speed add 0.5 s and land on the loop's end, which reads as 1.0
    // and not as 0.
    animator->Play("walk", 2);  // the speed applies, the time stays
    Frames(16);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    EXPECT_EQ(animator->stateSpeed(), 2);

    animator->PlayFromStart("walk");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
    Frames(1);
    EXPECT_EQ(Fires("Step"), 3) << "once at the loop's end, once for the explicit restart";

    animator->Play("idle");
    // 32 frames are 0.5 s, a quarter of this 2 s clip. The result would be 0.5 if the speed of 2
    // given to "walk" carried over to the next state.
    Frames(32);
    EXPECT_EQ(animator->currentState(), "idle");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
}

TEST_F(AnimTest, TracksPoseChildPathsLinearlyAndAOnceClipHoldsItsEnd) {
    AnimationClip clip = Clip("Rise", 1, false);
    clip.tracks.push_back(
        Track("Sheet", TrackProperty::Position, {{0, {0, 0, 0}}, {1, {0, 2, 4}}}));
    clip.tracks.push_back(
        Track("Sheet/Face", TrackProperty::Rotation, {{0, {0, 0, 0}}, {1, {0, 90, 0}}}));
    // This track starts at 0.5 s. Before that it holds its first key, and at 0.75 s it is halfway
    // between its keys, so 1 to 3 gives 2.
    clip.tracks.push_back(Track("", TrackProperty::Scale, {{0.5f, {1, 1, 1}}, {1, {3, 3, 3}}}));
    animator->AddClip(std::move(clip));
    animator->Play("Rise");
    Transform* sheet = card->transform().Find("Sheet");
    Transform* face = card->transform().Find("Sheet/Face");

    Frames(16);  // 0.25 s: before the scale track's first key
    EXPECT_TRUE(Vector3::ApproxEqual(sheet->localPosition(), {0, 0.5f, 1}));
    EXPECT_TRUE(Vector3::ApproxEqual(card->transform().localScale(), {1, 1, 1}));
    Frames(32);  // 0.75 s
    EXPECT_TRUE(Vector3::ApproxEqual(sheet->localPosition(), {0, 1.5f, 3}));
    // Three quarters of the way from 0 to 90 degrees.
    EXPECT_NEAR(face->localEulerAngles().y, 67.5f, 1e-3f);
    EXPECT_TRUE(Vector3::ApproxEqual(card->transform().localScale(), {2, 2, 2}));

    // 112 frames in all make 1.75 s, well past the 1 s clip, so the pose checked here is the held
    // last key.
    Frames(64);
    EXPECT_TRUE(animator->finished());
    EXPECT_TRUE(Vector3::ApproxEqual(sheet->localPosition(), {0, 2, 4}));
    EXPECT_NEAR(face->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(AnimTest, AMissingPathOrStateIsWarnedOnceAndTheRestStillPlays) {
    AnimationClip clip = Clip("Wave", 1, false);
    clip.tracks.push_back(
        Track("Arm/Hand", TrackProperty::Position, {{0, {0, 0, 0}}, {1, {1, 0, 0}}}));
    clip.tracks.push_back(
        Track("Sheet", TrackProperty::Position, {{0, {0, 0, 0}}, {1, {1, 0, 0}}}));
    animator->AddClip(std::move(clip));
    // The capture must exist before Play, or a warning given while the state starts would be
    // missed.
    LogCapture log;
    animator->Play("Wave");
    for (int i = 0; i < 3; ++i)
        animator->Play("jump");
    // 64 frames are exactly the clip's 1 s, so Sheet stands on its last key.
    Frames(64);
    EXPECT_TRUE(Vector3::ApproxEqual(card->transform().Find("Sheet")->localPosition(), {1, 0, 0}));
    // One warning for the missing path over all the frames, and one for "jump" although it was
    // asked for three times.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Arm/Hand"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"jump\""));
    EXPECT_EQ(animator->currentState(), "Wave") << "an unknown state leaves the current one";
}

TEST_F(AnimTest, ClipLengthsAreAskedByName) {
    animator->AddClip(Clip("lotto", 2.5f, false));
    animator->AddClip(Clip("walk", 1, true));
    EXPECT_FLOAT_EQ(animator->GetClipLength("lotto"), 2.5f);
    // An unknown name has length 0 and is not an error, so callers can't tell it from an empty
    // clip.
    EXPECT_FLOAT_EQ(animator->GetClipLength("dance"), 0.0f);
    animator->AddClip(Clip("lotto", 4, false));  // the same name replaces the clip
    EXPECT_FLOAT_EQ(animator->GetClipLength("lotto"), 4.0f);
    EXPECT_EQ(animator->StateNames(), (std::vector<std::string>{"lotto", "walk"}));
}

TEST_F(AnimTest, TheDefaultStateReplaysEachTimeTheObjectIsShown) {
    animator->AddClip(Clip("Paper", 6, false, {Event("Guide", 4)}));
    animator->SetDefaultState("Paper");
    card->SetActive(false);
    card->SetActive(true);
    EXPECT_TRUE(animator->IsPlaying("Paper"));
    // 5 s pass the event at 4 s but stay short of the clip's 6 s end, so one showing fires Guide
    // once.
    Frames(64 * 5);
    EXPECT_EQ(Fires("Guide"), 1);
    card->SetActive(false);  // back to the pool...
    Frames(10);
    card->SetActive(true);  // ...and handed out again
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
    // The second firing proves the replay: a clip that went on from 5 s would already be past the
    // event at 4 s.
    Frames(64 * 5);
    EXPECT_EQ(Fires("Guide"), 2);
}

}  // namespace
}  // namespace sw::test
