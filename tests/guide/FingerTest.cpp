// The tutorial's strong finger and its mask on a small world: the finger stands on its target,
// presses it as many times as asked, then closes; the mask keeps every other touch away. The
// stage nodes that show them: a finger step presses its handler's operation as often as it
// asks before the stage goes on, a dialogue step needs a tap per line, and a finger said with a
// line takes the tap the line asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
    // Counts calls that come through the registry, apart from the fixture's count of clicks on the
    // button, so a test can tell which way a press went.
    int presses = 0;
    void Buy() { ++presses; }
};

namespace {

// One sample screen with a buy button, in a world that the tests move on with Step. The widgets
// are plain pointers into that world and are not released here; bought counts the button's own
// clicks.
struct Fingers : ::testing::Test {
    sw::World world;
    std::shared_ptr<sw::VirtualClock> clock = std::make_shared<sw::VirtualClock>();
    UISample* screen = nullptr;
    sw::Button* buy = nullptr;
    int bought = 0;

    void SetUp() override {
        world.time().SetRealClock(clock);
        sw::Resources::SetDataDir(test::ShippedAssets());
        // The directories are shared by the whole test program, so those of an earlier test are
        // cleared before this one adds its own, and all of it is done before the screen is opened.
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(test::GeneratedAssets());
        screen = UIManager::Instance().OpenUI<UISample>(UILevel::Common);
        ASSERT_NE(screen, nullptr);
        buy = sw::FindWidget<sw::Button>(screen->gameObject(), "Card/BtnBuy");
        ASSERT_NE(buy, nullptr);
        buy->AddListener([this] { ++bought; });
        sw::UiSystem::Instance().Layout();  // as the first drawn frame would
    }
    // Runs whole frames of 1/30 s, to the nearest: 0.5 s gives 15.5, cut to 15 frames, and 1/30 s
    // gives 1.5, cut to 1. Anything under half a frame runs none.
    void Step(double s) { world.Step(static_cast<int>(s * 30 + 0.5), 1.0 / 30, clock.get()); }
    // Lays the screen out first, as the rectangle may be out of date after a step or a move. The
    // object must have a RectTransform.
    sw::Vector2 Middle(const sw::Transform& t) {
        sw::UiSystem::Instance().Layout();
        const sw::Rect r = t.gameObject().GetComponent<sw::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Sets keys::Buy as the last step of a sequence, which goes on only when the step before has
    // succeeded. The flag therefore tells whether the stage got past body. It stays in the save,
    // so a test that runs several stages clears it before each.
    sw::bt::BehaviorTree* Stage(const std::string& body) {
        auto* tree = world.CreateGameObject("Guide")->AddComponent<sw::bt::BehaviorTree>();
        test::RunTreeText(*tree, "<Sequence>" + body + "<SetTrue Key=\"Buy\"/></Sequence>");
        return tree;
    }
    // The buy button carries the handler a finger step names as BuyCounter.Buy.
    BuyCounter* BuyHandler() {
        GuideOperations::Add<BuyCounter>("BuyCounter", "Buy", &BuyCounter::Buy);
        return buy->gameObject().AddComponent<BuyCounter>();
    }
    // Down and up each get a frame of their own, so the press and the release are not handled in
    // one frame; a tap thus takes two frames of time.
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
    // The second press uses up the last click and the finger closes, so the pointer is not used
    // after that tap.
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
    BuyCounter* handler = BuyHandler();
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
    // Each step breaks one link and keeps the others: the target's name, the class, the operation,
    // and in the last the component missing from the button, as BuyHandler is not called here.
    for (const char* step :
         {R"(<ShowUIFinger targetName="NoSuchButton" className="BuyCounter" apiName="Buy"/>)",
          R"(<ShowUIFinger targetName="BtnBuy" className="NoSuchClass" apiName="Buy"/>)",
          R"(<ShowUIFinger targetName="BtnBuy" className="BuyCounter" apiName="Sell"/>)",
          R"(<ShowUIFinger targetName="BtnBuy" className="BuyCounter" apiName="Buy"/>)"}) {
        SCOPED_TRACE(step);
        Save::Set(keys::Buy, false);
        sw::bt::BehaviorTree* tree = Stage(step);
        // Twice the half second that other tests give a finger to appear, so one that was coming
        // would be there.
        Step(1);
        EXPECT_EQ(UIManager::Instance().GetUI<UIFinger>(), nullptr);
        EXPECT_FALSE(Save::Get(keys::Buy));
        // The stage is still waiting, so its tree is switched off before the next one runs, or it
        // would go on beside it.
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
        // A tap while the line is still typing would only complete it, so the wait makes one tap
        // enough to go on.
        Step(2.5);  // the line has typed out
        EXPECT_FALSE(Save::Get(keys::Buy));
        Tap(anywhere);
        Step(0.2);
    }
    EXPECT_EQ(UIManager::Instance().GetUI<UIDialog>(), nullptr);
    EXPECT_TRUE(Save::Get(keys::Buy));
}

// The screen rectangles of the four shades the strong finger dims the screen with.
std::vector<sw::Rect> Shades(UIFinger& finger) {
    sw::UiSystem::Instance().Layout();
    std::vector<sw::Rect> shades;
    // A shade that is not found is left out, so the list can be shorter than four and the caller
    // checks its size.
    for (const char* side : {"Mask/Below", "Mask/Above", "Mask/Left", "Mask/Right"})
        if (sw::Transform* shade = finger.transform().Find(side))
            shades.push_back(shade->gameObject().GetComponent<sw::RectTransform>()->screenRect());
    return shades;
}

bool Shaded(const std::vector<sw::Rect>& shades, sw::Vector2 at) {
    return std::any_of(shades.begin(), shades.end(),
                       [at](const sw::Rect& r) { return r.Contains(at); });
}

TEST_F(Fingers, TheDimmedScreenLeavesTheFingersButtonLit) {
    auto data = std::make_shared<UIFingerData>();
    data->Pos = &buy->gameObject();
    data->OnClick = [this] { buy->Click(); };
    UIFinger* finger = UIManager::Instance().OpenUI<UIFinger>(UILevel::Canvas, data);
    ASSERT_NE(finger, nullptr);
    Step(0.5);
    const std::vector<sw::Rect> shades = Shades(*finger);
    ASSERT_EQ(shades.size(), 4u);
    sw::UiSystem::Instance().Layout();
    const sw::Rect button = buy->gameObject().GetComponent<sw::RectTransform>()->screenRect();
    for (sw::Vector2 on : {sw::Vector2{button.x + 2, button.y + 2},
                           {button.xMax() - 2, button.yMax() - 2},
                           Middle(buy->transform())})
        EXPECT_FALSE(Shaded(shades, on)) << on.x << ", " << on.y << " on the button is dimmed";
    const sw::Vector2 size = sw::UiSystem::Instance().ScreenSize();
    // The four corners of the screen, then one point 40 beyond each side of the button. With a
    // button from x 400 to 680, 402 and 678 have to be lit and 360 and 720 dimmed; what lies
    // between those points is not checked.
    for (sw::Vector2 off : {sw::Vector2{1, 1},
                            {size.x - 1, 1},
                            {1, size.y - 1},
                            {size.x - 1, size.y - 1},
                            {button.x - 40, button.y + 2},
                            {button.xMax() + 40, button.y + 2},
                            {button.x + 2, button.y - 40},
                            {button.x + 2, button.yMax() + 40}})
        EXPECT_TRUE(Shaded(shades, off)) << off.x << ", " << off.y << " beside it is lit";
}

struct SaidWithALine {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores, and
    // no two may be the same.
    const char* name;
    bool waitForTheLine;  // the tap comes once the line has typed out, or while it types
};

class FingerWithALine : public Fingers, public ::testing::WithParamInterface<SaidWithALine> {};

TEST_P(FingerWithALine, TheFirstTapOnTheButtonPressesItAndEndsTheLine) {
    BuyCounter* handler = BuyHandler();
    Stage(R"(<ShowUIFinger Key="Guide_PlaceOrder" targetName="BtnBuy" className="BuyCounter"
                           apiName="Buy"/>)");
    // After 0.5 s the line is taken to be still typing and after 2.5 s to be done; the one tap
    // that follows has to press the button in both cases.
    Step(GetParam().waitForTheLine ? 2.5 : 0.5);
    ASSERT_NE(UIManager::Instance().GetUI<UIDialog>(), nullptr);
    ASSERT_NE(UIManager::Instance().GetUI<UIFinger>(), nullptr) << "no finger with the line";
    Tap(Middle(buy->transform()));
    Step(0.3);
    EXPECT_EQ(handler->presses, 1);
    EXPECT_EQ(UIManager::Instance().GetUI<UIDialog>(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetUI<UIFinger>(), nullptr);
    EXPECT_TRUE(Save::Get(keys::Buy));
}

INSTANTIATE_TEST_SUITE_P(Taps, FingerWithALine,
                         ::testing::Values(SaidWithALine{"WhileTheLineTypes", false},
                                           SaidWithALine{"AfterTheLineTypedOut", true}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(Fingers, ReadingOnPastTheLineLeavesItsFingerWaitingOnTheButton) {
    BuyCounter* handler = BuyHandler();
    Stage(R"(<ShowUIFinger Key="Guide_PlaceOrder" targetName="BtnBuy" className="BuyCounter"
                           apiName="Buy"/>)");
    Step(2.5);
    Tap({30, 30});  // off the button: the line is read
    Step(0.3);
    // Without a line, a tap out there does nothing. With one it closes the dialogue, yet the stage
    // has to wait, because the handler has not been called.
    EXPECT_EQ(UIManager::Instance().GetUI<UIDialog>(), nullptr);
    ASSERT_NE(UIManager::Instance().GetUI<UIFinger>(), nullptr);
    EXPECT_EQ(handler->presses, 0);
    EXPECT_FALSE(Save::Get(keys::Buy));
    Tap(Middle(buy->transform()));
    Step(0.3);
    EXPECT_EQ(handler->presses, 1);
    EXPECT_TRUE(Save::Get(keys::Buy));
}

TEST_F(Fingers, TheLinesBubbleStandsOffTheButtonItTalksAbout) {
    BuyHandler();
    auto* rect = buy->gameObject().GetComponent<sw::RectTransform>();
    const sw::Vector2 size = sw::UiSystem::Instance().ScreenSize();
    const float scale = sw::UiSystem::Instance().CanvasScale();
    for (float fromTop : {0.1f, 0.2f, 0.5f, 0.8f, 0.9f}) {
        SCOPED_TRACE(fromTop);
        Save::Set(keys::Buy, false);
        // The button moved to that height of the screen, its middle there.
        sw::UiSystem::Instance().Layout();
        const sw::Rect before = rect->screenRect();
        // Screen y grows downwards here and anchored y upwards, and anchored positions are in
        // canvas units, so the shift is divided by the scale and subtracted. On a screen 1920
        // high, a button with its middle at 960 goes to 192 for 0.1: the shift is -768, and at a
        // scale of 0.5 the anchored y rises by 1536.
        const float shift = size.y * fromTop - (before.y + before.height / 2);
        rect->SetAnchoredPosition(rect->anchoredPosition() - sw::Vector2{0, shift / scale});
        sw::UiSystem::Instance().Layout();
        sw::bt::BehaviorTree* tree = Stage(
            R"(<ShowUIFinger Key="Guide_PlaceOrder" targetName="BtnBuy" className="BuyCounter"
                             apiName="Buy"/>)");
        Step(0.5);
        UIDialog* dialog = UIManager::Instance().GetUI<UIDialog>();
        ASSERT_NE(dialog, nullptr);
        sw::UiSystem::Instance().Layout();
        const sw::Rect bubble = dialog->transform()
                                    .Find("Dialog")
                                    ->gameObject()
                                    .GetComponent<sw::RectTransform>()
                                    ->screenRect();
        const sw::Rect button = rect->screenRect();
        // Rectangles that do not meet give an overlap with no width or no height, so a bubble that
        // only touches the button's edge passes.
        const sw::Rect overlap = sw::Rect::Intersect(bubble, button);
        EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
            << "the bubble at " << bubble.y << ".." << bubble.yMax() << " covers the button at "
            << button.y << ".." << button.yMax();
        // The tree is switched off first so that it does not go on when its finger and dialogue
        // close, and the last step lets both go before the next height is tried.
        tree->gameObject().SetActive(false);
        UIManager::Instance().CloseUI<UIFinger>();
        UIManager::Instance().CloseUI<UIDialog>();
        Step(0.1);
    }
}

}  // namespace
}  // namespace Mirvane
