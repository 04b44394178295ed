// The rating prompt: yes opens the store page (and stops the prompts), no shrinks it away once.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "ads/AdService.h"
#include "core/Save.h"
#include "ui/UIFiveStar.h"

namespace Mirvane::test {
namespace {

constexpr const char* kBg = "PopUpLevel/UIFiveStar/Bg/";

struct AdStub final : AdService {
    int stores = 0;
    AdStub() { AdServiceSlot::Instance().served = this; }
    void Go2Store() override { ++stores; }
    void ClearUserData() override {}
};

struct Rating : ShellWorld {
    void Open() {
        ASSERT_NE(ui().OpenUI<UIFiveStar>(UILevel::PopUp), nullptr);
        StepSeconds(1);
    }
};

TEST_F(Rating, YesAsksTheAdServiceForTheStorePageAndClosesAtOnce) {
    AdStub ads;
    Open();
    ASSERT_TRUE(Tap(std::string(kBg) + "btnYes"));
    EXPECT_EQ(ads.stores, 1);
    EXPECT_EQ(ui().GetUI<UIFiveStar>(), nullptr);
}

// Without the ad service nothing can open the page, but the player's yes still ends the
// prompts.
TEST_F(Rating, YesWithoutTheAdServiceStillRemembersTheRating) {
    Open();
    ASSERT_TRUE(Tap(std::string(kBg) + "btnYes"));
    EXPECT_EQ(Save::Get(keys::HasRate), 1);
    EXPECT_EQ(ui().GetUI<UIFiveStar>(), nullptr);
}

TEST_F(Rating, NoAndCloseShrinkItAwayAndATapDuringTheHideIsIgnored) {
    for (const char* button : {"btnNo", "btnClose"}) {
        SCOPED_TRACE(button);
        AdStub ads;
        Open();
        ASSERT_TRUE(Tap(std::string(kBg) + button));
        EXPECT_NE(ui().GetUI<UIFiveStar>(), nullptr);  // shrinking
        TapAt({540, 960});  // the yes button's side of the card, while it shrinks
        StepSeconds(0.3);
        EXPECT_EQ(ui().GetUI<UIFiveStar>(), nullptr);
        EXPECT_EQ(ads.stores, 0);
        EXPECT_EQ(Save::Get(keys::HasRate), 0);
        StepFrame();
    }
}

}  // namespace
}  // namespace Mirvane::test
