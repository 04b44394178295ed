// The panel framework: the pop-up list, the close guard, the camera-touch lock, Escape, and the
// panels' entrance and exit animations on unscaled time.
#include <gtest/gtest.h>

#include "core/CameraTouch.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "support/TestData.h"

namespace Mirvane {

// Two panel types built from the shipped sample templates (a panel's template is named after
// its type).
class UISettingsSample : public UIBase {
public:
    static inline int closeActions = 0;  // outlives the panel, which goes at the frame's end
    // The count rises inside the action given to the guarded CloseUI, so it shows how often the
    // action ran, not how often the key was pressed. The panel is really closed only by the call
    // to UIManager.
    void OnBackKey() override {
        CloseUI([this] {
            ++closeActions;
            UIManager::Instance().CloseUI(this);
        });
    }
};
class UISample : public UIBase {};
// Registration makes the type reachable by its name as text, which opening a panel with
// OpenUI("UISample", ...) needs.
SW_REGISTER_COMPONENT(UISample);

namespace {

// Stands in for the game's camera and only remembers the last setting. It enters the slot when
// built and clears it when destroyed, so the slot never keeps a pointer to a dead stub.
struct CameraStub final : CameraTouch {
    bool on = true;
    CameraStub() { CameraTouchSlot::Instance().served = this; }
    ~CameraStub() override { CameraTouchSlot::Instance().served = nullptr; }
    bool IsEnableCameraTouch() const override { return on; }
    void EnableCameraTouch(bool enable) override { on = enable; }
};

// Members are destroyed in reverse order, so the camera stub leaves its slot while the world still
// exists.
struct PanelFramework : ::testing::Test {
    sw::World world;
    std::shared_ptr<sw::VirtualClock> clock = std::make_shared<sw::VirtualClock>();
    CameraStub camera;
    PanelFramework() {
        // Panel animations follow real time. Replacing the real clock with a virtual one makes
        // that time move only when a test steps it.
        world.time().SetRealClock(clock);
        sw::Resources::SetDataDir(test::ShippedAssets());
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(test::GeneratedAssets());  // the templates' atlases
    }
    void StepSeconds(double s) {
        // Rounds to whole frames of 1/60 s: 0.26 s is 15.6 frames and becomes 16, and 1.0 / 60
        // becomes exactly one.
        world.Step(static_cast<int>(s * 60 + 0.5), 1.0 / 60, clock.get());
    }
    UIManager& ui() { return UIManager::Instance(); }
};

TEST_F(PanelFramework, APopUpOpenedTwiceIsListedTwiceWithTheError) {
    sw::LogCapture log;
    UISettingsSample* first = ui().OpenUI<UISettingsSample>(UILevel::PopUp);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(log.Contains("重复添加"));
    UISettingsSample* again = ui().OpenUI<UISettingsSample>(UILevel::PopUp);
    EXPECT_EQ(again, first);  // one instance per type
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "UISettingsSample重复添加"));
    // The list holds openings, not panels: one panel is entered twice here. Closing it once takes
    // out one entry, so one remains although the panel can no longer be found.
    EXPECT_EQ(ui().AllPopUI.size(), 2u);
    EXPECT_EQ(ui().GetAllTopUICount(), 2);
    ui().CloseUI<UISettingsSample>();
    EXPECT_EQ(ui().AllPopUI.size(), 1u);
    EXPECT_EQ(ui().GetUI<UISettingsSample>(), nullptr);
}

TEST_F(PanelFramework, TheCommonLevelIsNotAPopUp) {
    // A panel on this level can be found by type but never enters the pop-up list, which is also
    // what the camera lock and Escape go by.
    ASSERT_NE(ui().OpenUI<UISample>(UILevel::Common), nullptr);
    EXPECT_TRUE(ui().AllPopUI.empty());
    EXPECT_NE(ui().GetUI<UISample>(), nullptr);
}

TEST_F(PanelFramework, APanelOpensByItsNameOnceItsClassIsBuilt) {
    sw::LogCapture log;
    UIBase* sample = ui().OpenUI("UISample", UILevel::PopUp);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample, ui().GetUI<UISample>());
    EXPECT_EQ(ui().AllPopUI.size(), 1u);
    // An unknown name gives nullptr and leaves the pop-up list as it was.
    EXPECT_EQ(ui().OpenUI("UITaskPanel", UILevel::PopUp), nullptr);  // not built yet
    EXPECT_EQ(ui().OpenUI("UITaskPanel", UILevel::PopUp), nullptr);
    EXPECT_EQ(ui().AllPopUI.size(), 1u);
    size_t told = 0;
    // The comparison adds 1 or 0, so this counts the exact message; two failed openings must log
    // it only once.
    for (const sw::LogEntry& e : log.Entries())
        told += e.message == "UITaskPanel面板尚未接入";
    EXPECT_EQ(told, 1u);
}

TEST_F(PanelFramework, ADestroyedPanelStaysListedButDoesNotCount) {
    UISample* sample = ui().OpenUI<UISample>(UILevel::PopUp);
    ui().OpenUI<UISettingsSample>(UILevel::PopUp);
    ASSERT_NE(sample, nullptr);
    // Destroying the object directly goes past UIManager, which is why its entry stays in the
    // list. GetAllTopUICount leaves such entries out, giving 1 where the list holds 2.
    world.Destroy(&sample->gameObject());
    // Destruction takes effect at the end of a frame, so one has to pass.
    StepSeconds(1.0 / 60);
    EXPECT_EQ(ui().AllPopUI.size(), 2u);
    EXPECT_EQ(ui().GetAllTopUICount(), 1);
}

TEST_F(PanelFramework, TheCameraTouchComesBackAfterTheLastPopUpEvenIfItWasOff) {
    struct Case {
        bool onBefore;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.onBefore);
        // The setting before the first pop-up is not restored: even when it starts as false, the
        // last close turns the touch on.
        camera.on = c.onBefore;
        ui().OpenUI<UISettingsSample>(UILevel::PopUp);
        ui().OpenUI<UISample>(UILevel::PopUp);
        EXPECT_FALSE(camera.on);  // locked while the panels cover the shop
        ui().CloseUI<UISample>();
        EXPECT_FALSE(camera.on);  // one pop-up is still listed
        ui().CloseUI<UISettingsSample>();
        EXPECT_TRUE(camera.on);
        // Lets the closed panels really go before the next case opens the same types.
        StepSeconds(1.0 / 60);
    }
}

TEST_F(PanelFramework, ASecondCloseDuringTheHideRunsTheCloseActionOnce) {
    UISettingsSample* panel = ui().OpenUI<UISettingsSample>(UILevel::PopUp);
    ASSERT_NE(panel, nullptr);
    int closes = 0;
    // Mirrors a close button: the guard runs the action, the action starts the shrinking, and only
    // the end of the shrinking closes the panel.
    auto closeWithAnimation = [&] {
        panel->CloseUI([&] {
            ++closes;
            Util::DoHide(panel->transform(), [&] { UIManager::Instance().CloseUI(panel); });
        });
    };
    closeWithAnimation();
    StepSeconds(0.1);
    // The panel is still open after 0.1 s, so this call reaches the guard. If it got through,
    // closes would be 2 and a second hide would begin.
    closeWithAnimation();  // tapped again while it shrinks
    StepSeconds(0.5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ui().GetUI<UISettingsSample>(), nullptr);
    EXPECT_TRUE(ui().AllPopUI.empty());
}

TEST_F(PanelFramework, EveryButtonClicksWithTheSoundWhileThePanelIsOpen) {
    UISettingsSample* panel = ui().OpenUI<UISettingsSample>(UILevel::PopUp);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->BtnArray.empty());
    // The pointer is used again after the close. That works because the panel is destroyed only at
    // the end of a frame and none is stepped in between.
    sw::Button* close = panel->BtnArray.front().Get();
    EXPECT_EQ(close->listenerCount(), 1u);
    ui().CloseUI(panel);
    EXPECT_EQ(close->listenerCount(), 0u);  // taken back at close
}

TEST_F(PanelFramework, EscapeClosesTheTopmostPopUpThroughItsOwnCloseAction) {
    ui();  // listens for the back key from start-up
    // A back press with no pop-up listed must pass without effect, and must not be kept for the
    // panel opened next.
    sw::Input::Instance().PushBack();
    StepSeconds(1.0 / 60);  // nothing open: nothing happens
    UISettingsSample* settings = ui().OpenUI<UISettingsSample>(UILevel::PopUp);
    ui().OpenUI<UISample>(UILevel::PopUp);
    ASSERT_NE(settings, nullptr);
    // The counter is static and so carries over from other tests in the same process.
    UISettingsSample::closeActions = 0;
    // Escape goes down and up within one frame and must close one panel only. UISample was opened
    // last, so it goes first and the settings panel's own action is not yet run.
    sw::Input::Instance().PushKey(sw::Key::Escape, true);
    sw::Input::Instance().PushKey(sw::Key::Escape, false);
    StepSeconds(1.0 / 60);
    EXPECT_EQ(ui().GetUI<UISample>(), nullptr);
    EXPECT_EQ(UISettingsSample::closeActions, 0);
    // The platform's back event takes the same route as Escape. Now the settings panel is on top,
    // so its OnBackKey runs and counts one.
    sw::Input::Instance().PushBack();
    StepSeconds(1.0 / 60);
    EXPECT_EQ(UISettingsSample::closeActions, 1);
    EXPECT_TRUE(ui().AllPopUI.empty());
}

TEST_F(PanelFramework, PanelAnimationsKeepTheirPaceWhenTheGameIsSlowed) {
    // At this scale 0.26 real seconds are only 0.026 of game time, so an animation on game time
    // would hardly have begun at the checks below.
    world.time().SetTimeScale(0.1f);
    UISample* panel = ui().OpenUI<UISample>(UILevel::PopUp);
    ASSERT_NE(panel, nullptr);
    sw::Transform* card = panel->transform().Find("Card");
    ASSERT_NE(card, nullptr);
    sw::Transform& body = *card;
    auto* mask = panel->gameObject().GetComponentInChildren<sw::UiImage>();
    ASSERT_NE(mask, nullptr);
    bool done = false;
    Util::DoScaleWithMask(*mask, body, 0.8f, {}, [&] { done = true; });
    // The scale is set to zero by the call itself, before any frame, so the card is not seen at
    // full size first.
    EXPECT_FLOAT_EQ(body.localScale().x, 0);
    // The scale passes its goal on the way: about 1.1 here, then back to 1 by the end. The mask
    // has already reached the 0.8 alpha asked for.
    StepSeconds(0.26);
    EXPECT_NEAR(body.localScale().x, 1.1f, 0.02f);  // the overshoot, in real seconds
    EXPECT_NEAR(mask->color().a, 0.8f, 0.02f);
    StepSeconds(0.55);
    EXPECT_TRUE(done);
    EXPECT_NEAR(body.localScale().x, 1, 1e-3);

    done = false;
    Util::DoMoveUpBack(body, [&] { done = true; });
    StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_LT(body.localPosition().y, -960 - 300);  // its top below the screen's bottom edge
    // Starts from below the screen, where the previous animation left the card. It rises 30 past
    // its place and then settles at 0.
    Util::DoMoveUp(body);
    StepSeconds(0.26);
    EXPECT_NEAR(body.localPosition().y, 30, 1);
    StepSeconds(0.55);
    EXPECT_NEAR(body.localPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace Mirvane
