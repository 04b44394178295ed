// The offer panels in the whole game, tapped through the real input: what each shows is what
// it pays, an advert that is skipped or fails changes nothing, and the HUD's buttons follow.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ads/BonusPanels.h"
#include "ads/UIHouseAd.h"
#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/NumberFormat.h"
#include "core/RewardedAds.h"
#include "core/UIManager.h"
#include "customers/IncomeBoost.h"
#include "offers/OfferPanels.h"
#include "platform/ui/UiText.h"
#include "production/AutoFillBoost.h"
#include "progression/ShopaholicBoost.h"
#include "support/GameHarness.h"
#include "ui/UIMain.h"
#include "vehicles/CustomerBoost.h"

namespace Mirvane::test {
namespace {

constexpr const char* kHud = "[Persistent]/UiRoot/CommonLevel/UIMain/Bg/rtGuideFinish/";
constexpr const char* kPopUps = "[Persistent]/UiRoot/PopUpLevel/";

// An advert back end that answers as the test says, as often as it says.
struct StandInAds final : RewardedAds {
    // One flag serves all the answers of a request: true reports a watched advert, false a skipped
    // or failed one.
    bool watched = true;
    int answers = 1;
    int requests = 0;
    void ShowRewardAds(AdsType, std::function<void(bool)> result) override {
        ++requests;
        // The callback runs inside the call, before ShowRewardAds returns, so a panel has its
        // answer while its tap is still being handled. With answers at 2 the same result arrives
        // twice in a row.
        for (int i = 0; i < answers; ++i)
            result(watched);
    }
};

class OfferPlay : public ::testing::Test {
protected:
    // The save must be written before Boot so that the game starts with the guidance already
    // finished. The HUD then gets up to 5 s to appear, and one more frame runs before a test
    // touches it.
    void SetUp() override {
        game_.WriteSave([](GameDataManager& save) { save.SetBool("FinishGuidance", true); });
        ASSERT_TRUE(game_.Boot());
        ASSERT_TRUE(game_.StepUntil([] { return Hud() != nullptr; }, 5));
        game_.StepSeconds(GameHarness::kFrame);
    }
    // Called by a test after SetUp has booted the game. A test that leaves it out never reaches
    // ads_, and its adverts go through whatever the game itself serves.
    void UseStandIn() { RewardedAdsSlot::Instance().served = &ads_; }
    static UIMain* Hud() { return UIManager::Instance().GetUI<UIMain>(); }
    template <class Panel>
    Panel* OpenPanel() {
        Panel* panel = UIManager::Instance().OpenUI<Panel>(UILevel::PopUp);
        // Taps go through real widget positions, so the panel has to reach its full size before a
        // test aims at its buttons.
        game_.StepSeconds(0.5);  // scaled in
        return panel;
    }
    template <class Panel>
    bool IsOpen() {
        return UIManager::Instance().GetUI<Panel>() != nullptr;
    }
    bool Tap(const std::string& panelPath) { return game_.TapWidget(kPopUps + panelPath); }
    static double Money() { return DataManager::Instance().Money(); }
    static double Diamonds() { return DataManager::Instance().Diamond(); }
    // A missing child or one without a UiText gives an empty string, so a wrong path shows up as a
    // failed comparison instead of a crash.
    static std::string TextAt(UIBase& panel, const char* path) {
        sw::Transform* t = panel.transform().Find(path);
        auto* text = t ? t->gameObject().GetComponent<sw::UiText>() : nullptr;
        return text ? text->text() : "";
    }

    GameHarness game_;
    StandInAds ads_;
};

TEST_F(OfferPlay, TheFreeButtonPaysATenthOfTheAdvertAmountWithoutAnAdvert) {
    UseStandIn();
    auto* panel = OpenPanel<UIFREECASH>();
    ASSERT_NE(panel, nullptr);
    // Both amounts are copied before the tap, because the tap closes the panel and its pointer
    // must not be read after that.
    const double free = panel->freePrice, full = panel->price;
    ASSERT_GT(full, 0);
    EXPECT_DOUBLE_EQ(free, 0.1 * full);
    EXPECT_EQ(TextAt(*panel, "Bg/bntGet/texPrice"), NumberFormat::double2String(free));
    EXPECT_EQ(TextAt(*panel, "Bg/bntAdsGet/texAdsPrice"), NumberFormat::double2String(full));
    const double before = Money();
    ASSERT_TRUE(Tap("UIFREECASH/Bg/bntGet"));
    game_.StepSeconds(3);  // the coins fly home
    EXPECT_EQ(ads_.requests, 0);
    EXPECT_DOUBLE_EQ(Money(), before + free);
    EXPECT_FALSE(IsOpen<UIFREECASH>());
    EXPECT_TRUE(Hud()->IsCoolingDown(AdsKind::FreeNote));
}

// A watched advert grants exactly the offer shown, once, however often the back end answers.
TEST_F(OfferPlay, AWatchedAdvertGrantsWhatThePanelShowedOnce) {
    UseStandIn();
    // Every advert below is answered twice. A panel that paid on each answer would leave before +
    // 2 * shown in the wallet and fail the exact comparisons.
    ads_.answers = 2;
    {
        auto* vip = OpenPanel<UIVIPBONUS>();
        ASSERT_NE(vip, nullptr);
        const double shown = vip->price, before = Money();
        EXPECT_EQ(TextAt(*vip, "Bg/Price/texPrice"), NumberFormat::double2String(shown));
        ASSERT_TRUE(Tap("UIVIPBONUS/Bg/bntGet"));
        game_.StepSeconds(3);
        EXPECT_DOUBLE_EQ(Money(), before + shown);
        EXPECT_FALSE(IsOpen<UIVIPBONUS>());
    }
    {
        auto* free = OpenPanel<UIFREECASH>();
        const double shown = free->price, before = Money();
        ASSERT_TRUE(Tap("UIFREECASH/Bg/bntAdsGet"));
        game_.StepSeconds(3);
        EXPECT_DOUBLE_EQ(Money(), before + shown);
    }
    {
        OpenPanel<UIDIAMONDSBONUS>();
        const double before = Diamonds();
        ASSERT_TRUE(Tap("UIDIAMONDSBONUS/Bg/bntGet"));
        game_.StepSeconds(3);
        // The diamond offer is checked against a fixed 20, unlike the cash offers, whose amounts
        // are read from the panel.
        EXPECT_DOUBLE_EQ(Diamonds(), before + 20);
    }
    OpenPanel<UIBOOSTCUSTOMER>();
    ASSERT_TRUE(Tap("UIBOOSTCUSTOMER/Bg/bntGet"));
    OpenPanel<UIAUTOFILLING>();
    ASSERT_TRUE(Tap("UIAUTOFILLING/Bg/bntGet"));
    OpenPanel<UISHOP>();
    ASSERT_TRUE(Tap("UISHOP/Bg/bntGet"));
    game_.StepSeconds(0.5);
    EXPECT_TRUE(IsCustomerBoost());
    EXPECT_TRUE(IsAutoFilling());
    EXPECT_TRUE(IsShopaholicBoost());
    // Checked before the income panel is opened, so the boost seen further down can only come from
    // that panel's own advert.
    EXPECT_FALSE(IsIncomeBoost());
    OpenPanel<UIINCOMEMULTIPLIER>();
    ASSERT_TRUE(Tap("UIINCOMEMULTIPLIER/Bg/bntGet"));
    game_.StepSeconds(0.1);
    EXPECT_TRUE(IsIncomeBoost());
    // Only 0.1 s has passed since the tap, so the whole-second count still reads the full 600. A
    // second grant from the doubled answer would show up here or in the advert count of 1.
    EXPECT_EQ(UIMain::IncomeRemainTime(), 600);
    EXPECT_EQ(UIMain::IncomeAdsCount(), 1);
    EXPECT_TRUE(IsOpen<UIINCOMEMULTIPLIER>());  // open for another advert
}

TEST_F(OfferPlay, ASkippedOrFailedAdvertChangesNothing) {
    UseStandIn();
    ads_.watched = false;
    game_.StepSeconds(71);  // the customer boost's button is on screen
    ASSERT_TRUE(Hud()->IsOffered(AdsKind::Boost));
    const double money = Money();
    // Both panels are opened in turn and left open, so one 3 s wait covers both refused adverts
    // and any money that might still arrive late.
    OpenPanel<UIVIPBONUS>();
    ASSERT_TRUE(Tap("UIVIPBONUS/Bg/bntGet"));
    OpenPanel<UIINCOMEMULTIPLIER>();
    ASSERT_TRUE(Tap("UIINCOMEMULTIPLIER/Bg/bntGet"));
    game_.StepSeconds(3);
    EXPECT_TRUE(IsOpen<UIVIPBONUS>());  // there for another try
    EXPECT_TRUE(IsOpen<UIINCOMEMULTIPLIER>());
    EXPECT_DOUBLE_EQ(Money(), money);
    EXPECT_EQ(UIMain::IncomeRemainTime(), 0);
    // Refused adverts leave these panels open, so they are closed by hand before the next panel is
    // opened and tapped.
    UIManager::Instance().CloseUI<UIVIPBONUS>();
    UIManager::Instance().CloseUI<UIINCOMEMULTIPLIER>();
    game_.StepSeconds(0.5);
    OpenPanel<UIBOOSTCUSTOMER>();
    ASSERT_TRUE(Tap("UIBOOSTCUSTOMER/Bg/bntGet"));
    game_.StepSeconds(1);
    EXPECT_FALSE(IsCustomerBoost());
    EXPECT_TRUE(Hud()->IsOffered(AdsKind::Boost));  // its 30 s keep running
    // One request for each of the three taps: the unchanged money and boosts come from the refused
    // adverts, not from taps that missed their buttons.
    EXPECT_EQ(ads_.requests, 3);
}

TEST_F(OfferPlay, ClosingTheVipBonusOfAShortPurchaseRestartsTheCashRewardCoolDown) {
    game_.StepSeconds(20);  // 20 s of the cash reward's 40 s gone
    OpenVipBonusPanel();    // as a purchase the player cannot afford does
    game_.StepSeconds(0.5);
    ASSERT_TRUE(IsOpen<UIVIPBONUS>());
    ASSERT_TRUE(Tap("UIVIPBONUS/Bg/bntClose"));
    // Without the restart the button would be due about 19.5 s after the close, as 20.5 s of its
    // 40 s had already run. Still hidden at 39 s and offered at 40.5 s, it must have counted a
    // full 40 s from the close.
    game_.StepSeconds(39);
    EXPECT_FALSE(Hud()->IsOffered(AdsKind::CashReward));
    game_.StepSeconds(1.5);
    EXPECT_TRUE(Hud()->IsOffered(AdsKind::CashReward));
}

TEST_F(OfferPlay, AShortPurseOfDiamondsOpensTheDiamondBonus) {
    OpenDiamondBonusPanel();
    game_.StepSeconds(0.5);
    EXPECT_TRUE(IsOpen<UIDIAMONDSBONUS>());
}

TEST_F(OfferPlay, ARestartEndsARunningBoostButKeepsTheIncomeTime) {
    UseStandIn();
    OpenPanel<UIBOOSTCUSTOMER>();
    ASSERT_TRUE(Tap("UIBOOSTCUSTOMER/Bg/bntGet"));
    OpenPanel<UIINCOMEMULTIPLIER>();
    ASSERT_TRUE(Tap("UIINCOMEMULTIPLIER/Bg/bntGet"));
    // The extra hundredth carries the clock just past the tenth whole second, so the count has
    // dropped from 600 to 590 and does not hang on rounding at the boundary.
    game_.StepSeconds(10.01);
    ASSERT_TRUE(IsCustomerBoost());
    const int income = UIMain::IncomeRemainTime();
    EXPECT_EQ(income, 590);
    ASSERT_TRUE(game_.Restart());
    // The HUD is looked up afresh after the restart, with the same wait as in SetUp, since the
    // checks below need the restarted game to be up.
    ASSERT_TRUE(game_.StepUntil([] { return Hud() != nullptr; }, 5));
    game_.StepSeconds(GameHarness::kFrame);
    EXPECT_FALSE(IsCustomerBoost());
    // Equality with the value read before the restart rules out both a reset to 600 and a loss of
    // the time left.
    EXPECT_EQ(UIMain::IncomeRemainTime(), income);
}

// The player's way: the free-cash button comes, is tapped, the house advert is watched to its
// end and closed, and the wallet grows by the amount the panel showed.
TEST_F(OfferPlay, TheFreeCashButtonComesAndItsAdvertPaysTheShownAmount) {
    const std::string button = std::string(kHud) + "RightOffers/bntFreeNote";
    // This test does not call UseStandIn, so the advert further down is the game's own house
    // advert. The two waits bracket the button's arrival: off screen after 49 s, fully in view by
    // 50.5 s.
    game_.StepSeconds(49);
    std::optional<sw::Rect> waiting = game_.WidgetRect(button);
    ASSERT_TRUE(waiting);
    EXPECT_GE(waiting->x, 1080);  // beyond the right edge of the screen, out of a finger's reach
    game_.StepSeconds(1.5);
    std::optional<sw::Rect> inView = game_.WidgetRect(button);
    ASSERT_TRUE(inView);
    EXPECT_LE(inView->x + inView->width, 1080);
    ASSERT_TRUE(game_.TapWidget(button));
    game_.StepSeconds(0.5);
    // The panel is fetched with GetUI and not opened by the test, so a null here means the tap on
    // the HUD button did not open it.
    auto* panel = UIManager::Instance().GetUI<UIFREECASH>();
    ASSERT_NE(panel, nullptr);
    const double shown = panel->price;
    EXPECT_EQ(TextAt(*panel, "Bg/bntAdsGet/texAdsPrice"), NumberFormat::double2String(shown));
    const double before = Money();
    ASSERT_TRUE(Tap("UIFREECASH/Bg/bntAdsGet"));
    // The advert may not be open on the first steps, so the condition tests the pointer before
    // asking whether it has finished. The wait gives up after 20 s.
    ASSERT_TRUE(game_.StepUntil(
        [] {
            UIHouseAd* ad = UIManager::Instance().GetUI<UIHouseAd>();
            return ad && ad->finished();
        },
        20));
    game_.StepSeconds(0.5);  // the close button pops in
    ASSERT_TRUE(game_.TapWidget("[Persistent]/UiRoot/CanvasLevel/UIHouseAd/btnClose"));
    game_.StepSeconds(3);
    EXPECT_DOUBLE_EQ(Money(), before + shown);
    EXPECT_TRUE(Hud()->IsCoolingDown(AdsKind::FreeNote));
}

}  // namespace
}  // namespace Mirvane::test
