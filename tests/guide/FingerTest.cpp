// The tutorial's strong finger and its mask on a small world: the finger stands on its target,
// presses it as many times as asked, then closes; the mask keeps every other touch away. The
// stage nodes that show them: a finger step presses its handler's operation as often as it
// asks before the stage goes on, a dialogue step needs a tap per line.
#include <gtest/gtest.h>

#include "core/GuideOperations.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "guide/GuideNodes.h"
#include "guide/UIFinger.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/TestData.h"
#include "support/TreeFromText.h"
#include "ui/UIDialog.h"

namespace Mirvane {

class UISample : public UIBase {};

// A handler the finger presses through the guide's (class, operation) registry.
class BuyCounter : public sw::Component {
public:
    int presses = 0;
    void Buy() { ++presses; }
};

namespace {

struct Fingers : ::testing::Test {
    sw::World world;
    std::shared_ptr<sw::VirtualClock> clock = std::make_shared<sw::VirtualClock>();
    UISample* screen = nullptr;
    sw::Button* buy = nullptr;
    int bought = 0;

    void SetUp() override {
        world.time().SetRealClock(clock);
        sw::Resources::SetDataDir(test::ShippedAssets());
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(test::GeneratedAssets());
        screen = UIManager::Instance().OpenUI<UISample>(UILevel::Common);
        ASSERT_NE(screen, nullptr);
        buy = sw::FindWidget<sw::Button>(screen->gameObject(), "Card/BtnBuy");
        ASSERT_NE(buy, nullptr);
        buy->AddListener([this] { ++bought; });
        sw::UiSystem::Instance().Layout();  // as the first drawn frame would
    }
    void Step(double s) { world.Step(static_cast<int>(s * 30 + 0.5), 1.0 / 30, clock.get()); }
    sw::Vector2 Middle(const sw::Transform& t) {
        sw::UiSystem::Instance().Layout();
        const sw::Rect r = t.gameObject().GetComponent<sw::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    sw::bt::BehaviorTree* Stage(const std::string& body) {
        auto* tree = world.CreateGameObject("Guide")->AddComponent<sw::bt::BehaviorTree>();
        test::RunTreeText(*tree, "<Sequence>" + body + "<SetTrue Key=\"Buy\"/></Sequence>");
        return tree;
    }
    void Tap(sw::Vector2 at) {
        sw::Input::Instance().PushPointer(sw::PointerPhase::Down, sw::kMousePointerId, at);
        Step(1.0 / 30);
        sw::Input::Instance().PushPointer(sw::PointerPhase::Up, sw::kMousePointerId, at);
        Step(1.0 / 30);
    }
};

TEST_F(Fingers, TheStrongFingerPressesItsTargetAsOftenAsAskedThenCloses) {
    auto data = std::make_shared<UIFingerData>();
    data->Pos = &buy->gameObject();
    data->ClickTimes = 2;
    data->OnClick = [this] { buy->Click(); };
    UIFinger* finger = UIManager::Instance().OpenUI<UIFinger>(UILevel::Canvas, data);
    ASSERT_NE(finger, nullptr);
    Step(0.5);
    const sw::Vector2 onTarget = Middle(buy->transform());
    EXPECT_NEAR(Middle(*finger->transform().Find("Finger")).x, onTarget.x, 1);
    EXPECT_NEAR(Middle(*finger->transform().Find("Finger")).y, onTarget.y, 1);
    Tap({30, 30});  // beside the finger: the dimmed screen takes it, nothing happens
    EXPECT_EQ(bought, 0);
    Tap(onTarget);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(finger->clicksLeft(), 1);
    Tap(onTarget);
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(UIManager::Instance().GetUI<UIFinger>(), nullptr);
}

TEST_F(Fingers, TheGuideMaskKeepsTouchesAwayWhileAStageRuns) {
    ASSERT_NE(UIManager::Instance().OpenUI<UIGuideMask>(UILevel::Canvas), nullptr);
    Tap(Middle(buy->transform()));
    EXPECT_EQ(bought, 0);
    UIManager::Instance().CloseUI<UIGuideMask>();
    Step(1.0 / 30);
    Tap(Middle(buy->transform()));
    EXPECT_EQ(bought, 1);
}

TEST_F(Fingers, AFingerStepWithTwoClicksPressesItsHandlerTwiceBeforeTheStageGoesOn) {
    auto* handler = buy->gameObject().AddComponent<BuyCounter>();
    GuideOperations::Add<BuyCounter>("BuyCounter", "Buy", &BuyCounter::Buy);
    Stage(R"(<ShowUIFinger targetName="BtnBuy" className="BuyCounter" apiName="Buy"
                           clickTimes="2"/>)");
    Step(0.5);
    ASSERT_NE(UIManager::Instance().GetUI<UIFinger>(), nullptr);
    const sw::Vector2 onTarget = Middle(buy->transform());
    Tap(onTarget);
    EXPECT_EQ(handler->presses, 1);
    EXPECT_FALSE(Save::Get(keys::Buy)) << "the stage went on after one press of two";
    Tap(onTarget);
    Step(0.2);
    EXPECT_EQ(handler->presses, 2);
    EXPECT_EQ(bought, 0) << "the finger calls the handler, not whatever lies under it";
    EXPECT_TRUE(Save::Get(keys::Buy));
}

TEST_F(Fingers, AFingerStepWhoseHandlerIsMissingHoldsTheStage) {
    // The finger's object has no component of the class: the step logs it and waits.
    GuideOperations::Add<BuyCounter>("BuyCounter", "Buy", &BuyCounter::Buy);
    for (const char* step :
         {R"(<ShowUIFinger targetName="NoSuchButton" className="BuyCounter" apiName="Buy"/>)",
          R"(<ShowUIFinger targetName="BtnBuy" className="NoSuchClass" apiName="Buy"/>)",
          R"(<ShowUIFinger targetName="BtnBuy" className="BuyCounter" apiName="Sell"/>)",
          R"(<ShowUIFinger targetName="BtnBuy" className="BuyCounter" apiName="Buy"/>)"}) {
        SCOPED_TRACE(step);
        Save::Set(keys::Buy, false);
        sw::bt::BehaviorTree* tree = Stage(step);
        Step(1);
        EXPECT_EQ(UIManager::Instance().GetUI<UIFinger>(), nullptr);
        EXPECT_FALSE(Save::Get(keys::Buy));
        tree->gameObject().SetActive(false);
    }
}

TEST_F(Fingers, ADialogueStepOfThreeLinesNeedsThreeAdvancesThenCloses) {
    Stage(R"(<ShowDialog Key="Guide_Welcome;Guide_CarComing;Guide_FirstCustomer"/>)");
    Step(0.2);
    const sw::Vector2 anywhere{540, 1500};
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        ASSERT_NE(UIManager::Instance().GetUI<UIDialog>(), nullptr);
        Step(2.5);  // the line has typed out
        EXPECT_FALSE(Save::Get(keys::Buy));
        Tap(anywhere);
        Step(0.2);
    }
    EXPECT_EQ(UIManager::Instance().GetUI<UIDialog>(), nullptr);
    EXPECT_TRUE(Save::Get(keys::Buy));
}

}  // namespace
}  // namespace Mirvane
