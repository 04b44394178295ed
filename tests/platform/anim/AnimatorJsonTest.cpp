// Animators declared in JSON, as prefabs carry them.
#include <nlohmann/json.hpp>

#include "AnimFixture.h"
#include "platform/anim/AnimatorJson.h"

namespace sw::test {
namespace {

using json = nlohmann::json;

// The keys of the rotation track stand with time 1 before time 0 on purpose: the reader has to put
// them in time order before they can be interpolated. An empty path means the animator's own
// object, and a single number for a scale stands for all three axes. "Fan" gives no length, so it
// comes from its keys; "Stop" has no keys and has to state one.
constexpr const char* kFan = R"({
  "type": "Animator", "speed": 2, "defaultState": "Fan",
  "clips": [
    { "name": "Fan", "loop": true,
      "tracks": [ { "path": "Sheet", "property": "rotation",
                    "keys": [ { "time": 1, "value": [0, 0, 360] }, { "time": 0, "value": [0, 0, 0] } ] },
                  { "path": "", "property": "scale", "keys": [ { "time": 0, "value": 2 } ] } ],
      "events": [ { "function": "PlayPart", "time": 0.5, "int": 3, "string": "Part_3", "float": 1.5 } ] },
    { "name": "Stop", "length": 3 }
  ]
})";

TEST_F(AnimTest, AJsonAnimatorPlaysItsDefaultClip) {
    std::string error;
    ASSERT_TRUE(ReadAnimatorJson(*animator, json::parse(kFan), error)) << error;
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Fan"), 1.0f) << "the last key gives the length";
    EXPECT_FLOAT_EQ(animator->GetClipLength("Stop"), 3.0f);
    AnimationEvent seen;
    animator->AddEventListener([&](const AnimationEvent& e) { seen = e; });
    // Reading the JSON is not followed by any Play call. Hiding and showing the object is what
    // starts the default state.
    card->SetActive(false);
    card->SetActive(true);
    Frames(8);  // 0.25 s of clip at speed 2
    // The fixture's frames last 1/64 s, so 8 frames at speed 2 reach 0.25 s in the clip, and a
    // quarter of the 360 degree turn is 90.
    EXPECT_NEAR(card->transform().Find("Sheet")->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(Vector3::ApproxEqual(card->transform().localScale(), {2, 2, 2}));
    // Eight more frames bring the clip to 0.5 s, exactly the event's time, so an event must fire
    // on the frame that lands on it.
    Frames(8);
    EXPECT_EQ(seen.functionName, "PlayPart");
    EXPECT_EQ(seen.intParameter, 3);
    EXPECT_EQ(seen.stringParameter, "Part_3");
    EXPECT_FLOAT_EQ(seen.floatParameter, 1.5f);
}

// One refused document. The name becomes part of the test's name, so it has to be made of letters,
// digits or underscores and be unique; the last field is a fragment that the error has to contain.
struct BadJson {
    const char* name;
    const char* text;
    const char* says;
};

class BadAnimators : public AnimTest, public ::testing::WithParamInterface<BadJson> {};

TEST_P(BadAnimators, AreRefusedAndLeaveTheAnimatorAsItWas) {
    // The clip and the speed of 1 are the state to be kept. A reader that applied members as it
    // met them would leave speed 3 behind in the MisspelledMember case, whose speed is valid and
    // comes before the bad clip.
    animator->AddClip(Clip("idle", 1, true));
    std::string error;
    // json::parse throws on broken syntax, so each text must be well-formed JSON whose fault lies
    // in its content.
    EXPECT_FALSE(ReadAnimatorJson(*animator, json::parse(GetParam().text), error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(animator->StateNames(), (std::vector<std::string>{"idle"}));
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Json, BadAnimators,
    ::testing::Values(
        BadJson{"MisspelledMember", R"({"speed": 3, "clips": [{"name": "walk", "lenght": 1}]})",
                "clip \"walk\": unknown member \"lenght\""},
        BadJson{"UnknownProperty",
                R"({"clips": [{"name": "walk", "tracks": [{"path": "a", "property": "colour",
                    "keys": [{"time": 0, "value": [0, 0, 0]}]}]}]})",
                "must be position, rotation or scale"},
        BadJson{"PathOfTheWrongType",
                R"({"clips": [{"name": "walk", "tracks": [{"path": 3, "property": "position",
                    "keys": [{"time": 0, "value": [0, 0, 0]}]}]}]})",
                "clip \"walk\" track 0: \"path\" must be text"},
        BadJson{"PropertyOfTheWrongType",
                R"({"clips": [{"name": "walk", "tracks": [{"path": "a", "property": [1],
                    "keys": [{"time": 0, "value": [0, 0, 0]}]}]}]})",
                "\"property\" must be text"},
        BadJson{"ShortVector",
                R"({"clips": [{"name": "walk", "tracks": [{"property": "position",
                    "keys": [{"time": 0, "value": [0, 0]}]}]}]})",
                "\"value\": [x, y, z]"},
        BadJson{"EventWithoutFunction", R"({"clips": [{"name": "walk", "events": [{"time": 1}]}]})",
                "needs a \"function\""},
        BadJson{"ClipWithoutName", R"({"clips": [{"length": 1}]})", "needs a \"name\""},
        BadJson{"UnknownDefaultState", R"({"defaultState": "run", "clips": [{"name": "walk"}]})",
                "\"run\" is not one of its clips"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace sw::test
