// The power-ball dial: which share the pointer fixes from where it stops, read from the
// shipped panel's own segments.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lotto/Dial.h"
#include "platform/framework/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Panels.h"
#include "support/RulesWorld.h"

namespace Mirvane {
namespace {

struct DialTest : test::RulesWorld {
    std::unique_ptr<test::GameRun> run;
    sw::GameObject* panel = nullptr;
    sw::Transform* pointer = nullptr;
    Cursor* tip = nullptr;
    void SetUp() override {
        data.Copy("Panels/UIPowerBall.json");
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(test::GeneratedAssets());  // the drawn atlases
        run = Run();
        panel = sw::Panels::Instantiate("UIPowerBall", nullptr);
        ASSERT_NE(panel, nullptr);
        pointer = panel->transform().Find("Bg/DialArea/Dial/rtCurson");
        ASSERT_NE(pointer, nullptr);
        tip = pointer->Find("imgCursor")->gameObject().GetComponent<Cursor>();
        ASSERT_NE(tip, nullptr);
    }
    // The share the segment under the pointer answers when the player stops it at `turn`.
    float StopAt(float turn) {
        pointer->SetLocalEulerAngles({0, 0, turn});
        float fixed = -1;
        tip->onTouch = [&fixed](float odds) { fixed = odds; };
        tip->SetContact(true);
        tip->Touch();
        return fixed;
    }
};

TEST_F(DialTest, TheShareIsTheSegmentUnderThePointer) {
    struct Case {
        float turn, share;
    };
    // Both ends of the swing, each side of every border, and the middle.
    for (Case c : {Case{22, 30},
                   {21.9f, 30},
                   {14.1f, 30},
                   {13.9f, 40},
                   {8.1f, 40},
                   {7.9f, 50},
                   {3.1f, 50},
                   {2.9f, 70},
                   {0, 70},
                   {-2.9f, 70},
                   {-3.1f, 50},
                   {-7.9f, 50},
                   {-8.1f, 40},
                   {-13.9f, 40},
                   {-14.1f, 30},
                   {-21.9f, 30},
                   {-22, 30}}) {
        SCOPED_TRACE(c.turn);
        EXPECT_FLOAT_EQ(StopAt(c.turn), c.share);
    }
}

TEST_F(DialTest, ThePointerRestsAtOneEndOfTheSwingAndTheSwingStaysOnTheDial) {
    EXPECT_FLOAT_EQ(tip->Angle(), 22);
    for (float turn = 22; turn >= -22; turn -= 0.5f)
        EXPECT_GT(StopAt(turn), 0) << "a pointer stopped anywhere on its swing fixes a share";
    EXPECT_LT(StopAt(25), 0) << "past the dial nothing answers";
}

// Interface images are drawn upright, so the needle the player sees is beads laid on the
// pointer's ray: wherever the pointer turns, every bead and the gold tip point the same way.
TEST_F(DialTest, TheNeedleShowsThePointersTurn) {
    sw::Transform* needle = panel->transform().Find("Bg/DialArea/Dial/Needle");
    ASSERT_NE(needle, nullptr);
    ASSERT_GT(needle->childCount(), 1);
    for (float turn : {22.0f, 10.0f, 0.0f, -18.0f}) {
        SCOPED_TRACE(turn);
        pointer->SetLocalEulerAngles({0, 0, turn});
        run->StepSeconds(0.5);
        for (int i = 0; i < needle->childCount(); ++i) {
            const sw::Vector3 at = needle->GetChild(i)->localPosition();
            EXPECT_GT(std::hypot(at.x, at.y), 40) << "beyond the hub";
            EXPECT_NEAR(std::atan2(-at.x, at.y) * 180 / std::numbers::pi, turn, 0.01);
        }
    }
    EXPECT_EQ(needle->GetChild(needle->childCount() - 1)->gameObject().name(), "rtTrailBegin")
        << "the trail starts at the tip";
}

TEST_F(DialTest, APointerWithoutContactOrWithItsSoundFlagIgnoresTheSegments) {
    pointer->SetLocalEulerAngles({0, 0, 0});
    bool answered = false;
    tip->onTouch = [&answered](float) { answered = true; };
    tip->SetContact(false);
    EXPECT_FALSE(tip->Touch());
    tip->SetContact(true);
    tip->playerSound = true;
    EXPECT_FALSE(tip->Touch());
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace Mirvane
