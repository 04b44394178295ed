/*
 * Follows a tip through its life: it pops up, holds still, then rises while it fades out. The
 * first tests read the manager's own scale, position and alpha, and the later ones check the
 * laid-out toast on a 1080 x 1920 screen, including its size and how it lets taps through. Time
 * comes from a virtual clock that moves only when a test steps the world, so each check lands on a
 * known moment of the animation.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "core/TipsManager.h"
#include "core/TipsView.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiText.h"

namespace Mirvane {
namespace {

struct Tips : ::testing::Test {
    sw::World world;
    std::shared_ptr<sw::VirtualClock> clock = std::make_shared<sw::VirtualClock>();
    Tips() { world.time().SetRealClock(clock); }
    // Adding 0.5 rounds to the nearest frame, so a product that falls just under a whole number
    // does not lose a frame. For example, 0.3 s gives 18 steps of 1/60 s.
    void StepSeconds(double s) {
        world.Step(static_cast<int>(s * 60 + 0.5), 1.0 / 60, clock.get());
    }
};

TEST_F(Tips, PopsHoldsThenRisesAndFades) {
    TipsManager& tips = TipsManager::Instance();
    EXPECT_FLOAT_EQ(tips.alpha(), 0);
    tips.ShowTips("订单正在预定中");
    EXPECT_EQ(tips.message(), "订单正在预定中");  // no table here: the key shows itself
    EXPECT_FLOAT_EQ(tips.alpha(), 1);
    StepSeconds(0.3);
    EXPECT_NEAR(tips.body().localScale().x, 1, 1e-3);
    EXPECT_NEAR(tips.body().localPosition().y, 0, 1e-3);  // still holding
    // This brings the total to 1.3 s, by which time the rise and the fade are both complete.
    StepSeconds(1.0);
    EXPECT_NEAR(tips.body().localPosition().y, TipsManager::kRise, 1e-3);
    EXPECT_NEAR(tips.alpha(), 0, 1e-3);
}

TEST_F(Tips, ANewTipReplacesTheOneShowing) {
    TipsManager& tips = TipsManager::Instance();
    tips.ShowTips("first");
    StepSeconds(1.0);  // the first is drifting away
    tips.ShowTips("second");
    EXPECT_EQ(tips.message(), "second");
    EXPECT_FLOAT_EQ(tips.alpha(), 1);
    EXPECT_NEAR(tips.body().localPosition().y, 0, 1e-3);
    // Now 1.6 s after the first tip but only 0.6 s into the second. An animation left over from
    // the first would have moved the body or lowered the alpha.
    StepSeconds(0.6);  // the old fade would have finished by now; the new tip still holds
    EXPECT_FLOAT_EQ(tips.alpha(), 1);
    EXPECT_NEAR(tips.body().localPosition().y, 0, 1e-3);
}

// The tip as the player sees it, on the reference screen over a HUD.
class TipsOnScreen : public test::UiWorld {
protected:
    sw::GameObject& Toast() { return TipsManager::Instance().body().gameObject(); }
    sw::Rect ToastRect() {
        // Layout has to run first, or the rectangle could be from before the latest animation
        // step.
        sw::UiSystem::Instance().Layout();
        return Toast().GetComponent<sw::RectTransform>()->screenRect();
    }
};

TEST_F(TipsOnScreen, TheToastShowsTheMessageAboveTheMiddleOverEveryPanelAndFadesWithTheTip) {
    TipsManager& tips = TipsManager::Instance();
    auto* canvas = tips.gameObject().GetComponent<sw::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->level(), sw::Canvas::kCanvasLevel);
    auto* fade = tips.gameObject().GetComponent<sw::FadeGroup>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->alpha(), 0);  // nothing shows before the first tip

    tips.ShowTips("不能越级解锁");
    EXPECT_EQ(tips.text().text(), "不能越级解锁");
    EXPECT_FLOAT_EQ(fade->alpha(), 1);
    // The screen rectangle includes the pop-up scale while sizeDelta does not, which is why the
    // two agree only once the pop has finished.
    EXPECT_NEAR(ToastRect().width, 0, 0.5);  // it pops up from nothing
    Step(0.3);
    sw::Rect shown = ToastRect();
    sw::Vector2 size = Toast().GetComponent<sw::RectTransform>()->sizeDelta();
    EXPECT_GT(size.x, 0);
    EXPECT_NEAR(shown.width, size.x, 0.5);  // popped up to its full size
    EXPECT_NEAR(shown.height, size.y, 0.5);
    // The middle of the screen is at 540, 960. Screen y grows downwards, so resting above the
    // middle means subtracting the height.
    EXPECT_NEAR(shown.x + shown.width / 2, 540, 0.5);
    EXPECT_NEAR(shown.y + shown.height / 2, 960 - kTipsRestHeight, 0.5);
    // One second after the tip appeared, counting the 0.3 s already stepped.
    Step(0.7);  // halfway through the drift: half faded, half risen
    EXPECT_NEAR(fade->alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(fade->alpha(), tips.alpha(), 1e-6);
    Step(0.3);
    EXPECT_NEAR(fade->alpha(), 0, 1e-3);
    sw::Rect gone = ToastRect();
    EXPECT_NEAR(gone.y, shown.y - TipsManager::kRise, 0.5);
}

TEST_F(TipsOnScreen, TheToastFitsItsMessageAndALongOneWrapsOntoATallerToast) {
    // The sizes compared below depend on the text, so the test is skipped when the font cannot be
    // loaded.
    if (!sw::FontLibrary::Instance().ok())
        GTEST_SKIP() << "the interface font is not installed";
    TipsManager& tips = TipsManager::Instance();
    tips.ShowTips("不能越级解锁");
    sw::Vector2 shortOne = Toast().GetComponent<sw::RectTransform>()->sizeDelta();
    tips.ShowTips(
        "Unlock them in order: the one before comes first, then this one, then the next.");
    sw::Vector2 longOne = Toast().GetComponent<sw::RectTransform>()->sizeDelta();
    EXPECT_LT(shortOne.x, longOne.x);
    EXPECT_LT(shortOne.y, longOne.y);
    EXPECT_LE(longOne.x, 1080 - 200);  // well inside a portrait screen
}

TEST_F(TipsOnScreen, ATapOnTheToastGoesThroughToTheButtonUnderIt) {
    // The button sits at the toast's resting height and is centred like it, so the middle of the
    // toast lies over the button.
    GameObject* under = Widget("BtnUnder", {900, 300}, {0, kTipsRestHeight});
    int clicks = 0;
    under->AddComponent<sw::Button>()->AddListener([&] { ++clicks; });
    TipsManager::Instance().ShowTips("订单正在预定中");
    Step(0.3);
    sw::Rect toast = ToastRect();
    sw::Vector2 middle{toast.x + toast.width / 2, toast.y + toast.height / 2};
    // The ray must hit the button's image even though the toast is drawn on a higher canvas.
    EXPECT_EQ(sw::UiSystem::Instance().Raycast(middle), under->GetComponent<sw::UiImage>());
    // Press and release only queue pointer events, so a frame is stepped after each to let the
    // interface handle them one at a time.
    Press(middle);
    Step(1.0 / 60);
    Release(middle);
    Step(1.0 / 60);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Mirvane
