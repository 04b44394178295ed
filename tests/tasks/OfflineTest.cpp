// The takings of the time away: the clock, the cap, the amount, and the stamp kept while playing.
#include <gtest/gtest.h>

#include "core/NumberFormat.h"
#include "core/RewardedAds.h"
#include "core/Save.h"
#include "core/TimeTool.h"
#include "core/UIManager.h"
#include "offline/OFFLINEManager.h"
#include "offline/UIOFFLINEINCOME.h"
#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "support/RulesWorld.h"
#include "support/WidgetTap.h"

namespace Mirvane {

namespace {

// The advert service, answering as the test says.
struct AdsStandIn final : RewardedAds {
    bool watched = true;
    int asked = 0;
    AdsStandIn() { RewardedAdsSlot::Instance().served = this; }
    ~AdsStandIn() override { RewardedAdsSlot::Instance().served = nullptr; }
    void ShowRewardAds(AdsType type, std::function<void(bool)> result) override {
        EXPECT_EQ(type, AdsType::JL_Offline);
        ++asked;
        // Answers within the call, so the reward can be checked as soon as the tap's frames have
        // run.
        result(watched);
    }
};

struct Offline : test::RulesWorld {
    void SetUp() override {
        data.Copy("Panels/UIOFFLINEINCOME.json");
        // The search folders are shared by the whole process, so those left by an earlier test are
        // dropped first.
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(test::GeneratedAssets());  // the panel's atlases
    }
    // The panel opened on the shipped shop, 30 minutes after the last stamp.
    UIOFFLINEINCOME* OpenAfterHalfAnHour(std::unique_ptr<test::GameRun>& run) {
        // These replace the empty tables that DataFolder wrote, and must be in place before
        // StampedAgo starts the first world.
        for (const char* table : {"Counter", "Scratchcard", "Office", "Food", "Pipeline",
                                  "PlayerInfo", "Equipment", "Research", "ResearchItem"})
            data.Copy(std::string("JsonData/") + table + ".json");
        StampedAgo(30 * 60);
        // Handed to the caller by reference, because the returned panel lives only as long as this
        // world.
        run = Run();
        OFFLINEManager::Instance().InitOfflineIncome();
        run->StepSeconds(1, 1.0 / 30);  // the panel pops in
        return UIManager::Instance().GetUI<UIOFFLINEINCOME>();
    }
    static void Tap(test::GameRun& run, const sw::Component& widget) {
        test::TapWidget(run, widget.transform());
    }
    static const sw::Button& Widget(UIOFFLINEINCOME& panel, const char* path) {
        return *sw::FindWidget<sw::Button>(panel.gameObject(), path);
    }
    static bool Offered() { return UIManager::Instance().GetUI<UIOFFLINEINCOME>() != nullptr; }
    // The game was last running `secondsAgo` before this start.
    void StampedAgo(double secondsAgo) {
        // A short run whose only purpose is to leave a stamp in the shared store. The wall clock
        // goes back, the stamp is taken, and the clock returns to where it was: with 540 the stamp
        // says 9:21 while the test goes on at 9:30. A negative value puts the stamp in the future.
        // The run ends with this function, before the caller starts its own.
        auto before = Run();
        wall->Advance(-secondsAgo);
        OFFLINEManager::Instance().Stamp();
        wall->Advance(secondsAgo);
    }
};

TEST_F(Offline, TheTimeAwayIsCappedAndTheOfferWaitsForTenMinutes) {
    struct Case {
        double away;
        int counted;
        bool offered;
    };
    // Nine minutes are too short for an offer, and 601 s are just past the ten-minute mark. Five
    // hours are 18000 s but count as 7200. A clock set back gives -300, which is reported as it is
    // and offers nothing.
    for (Case c : {Case{540, 540, false}, Case{601, 601, true}, Case{5 * 3600, 7200, true},
                   Case{-300, -300, false}}) {
        SCOPED_TRACE(c.away);
        saveStore->DeleteAll();
        StampedAgo(c.away);
        auto run = Run();
        EXPECT_EQ(OFFLINEManager::Instance().OffLineTime(), c.counted);
        EXPECT_FALSE(Offered());  // made with the world, it waits for the HUD
        OFFLINEManager::Instance().InitOfflineIncome();
        EXPECT_EQ(Offered(), c.offered);
    }
}

TEST_F(Offline, AFirstStartOffersNothing) {
    auto run = Run();
    // A store without a stamp has to read as no time away; a missing stamp taken as time zero
    // would look like a very long absence.
    EXPECT_EQ(OFFLINEManager::Instance().OffLineTime(), 0);
    OFFLINEManager::Instance().InitOfflineIncome();
    EXPECT_FALSE(Offered());
}

TEST_F(Offline, PlayingStampsEverySecondSoTheNextStartCountsFromTheLastOne) {
    StampedAgo(3 * 3600);
    auto run = Run();
    OFFLINEManager::Instance().InitOfflineIncome();
    // GameRun steps only the real clock, so the wall clock is moved by hand. The last half second
    // brings the real time to 2 s, where a new stamp is due. Without it the stamp would be at
    // least 1.5 s old, more than the 1.01 allowed below.
    run->StepSeconds(1.5);
    wall->Advance(1.5);
    run->StepSeconds(0.5);
    const double stamp = Save::Get(keys::GetOfflineTime);
    const double now = TimeTool::NowTime2Double(run->world().time());
    EXPECT_NEAR(now - stamp, 0, 1.01);
    EXPECT_LE(OFFLINEManager::Instance().OffLineTime(), 1);
}

TEST_F(Offline, CollectingPaysTheAmountShown) {
    std::unique_ptr<test::GameRun> run;
    UIOFFLINEINCOME* panel = OpenAfterHalfAnHour(run);
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(panel->price, 0);
    const std::string shown =
        sw::FindWidget<sw::UiText>(panel->gameObject(), "Bg/Price/texPrice")->text();
    EXPECT_EQ(shown, NumberFormat::double2String(panel->price));
    EXPECT_DOUBLE_EQ(panel->adsPrice, 2 * panel->price);
    // Copied before the tap, because collecting closes the panel.
    const double price = panel->price;
    test::EventLog rewards(EventID::AddReward);
    Tap(*run, Widget(*panel, "Bg/bntCollect"));
    ASSERT_EQ(rewards.sent.size(), 1u);
    EXPECT_EQ(rewards.sent[0][0].As<int>(), 1);
    EXPECT_DOUBLE_EQ(rewards.sent[0][1].As<double>(), price);
    EXPECT_FALSE(Offered());
}

TEST_F(Offline, TheAdvertDoublesAndASkippedOneStillPaysThePlainAmount) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        saveStore->DeleteAll();
        std::unique_ptr<test::GameRun> run;
        UIOFFLINEINCOME* panel = OpenAfterHalfAnHour(run);
        ASSERT_NE(panel, nullptr);
        // Declared after run, so it leaves the slot before the world ends.
        AdsStandIn ads;  // served in the running world
        ads.watched = watched;
        const double price = panel->price;
        test::EventLog rewards(EventID::AddReward);
        Tap(*run, Widget(*panel, "Bg/bntAdsCollect"));
        EXPECT_EQ(ads.asked, 1);
        ASSERT_EQ(rewards.sent.size(), 1u);
        EXPECT_DOUBLE_EQ(rewards.sent[0][1].As<double>(), watched ? 2 * price : price);
    }
}

TEST_F(Offline, TheTakingsCountWholeMinutes) {
    struct Case {
        ShopFigures shop;
        int seconds;
        double takings;
    };
    const ShopFigures example{10, 5, 2, 3, 4};  // (10 x 30 + 4 x 5) x 0.01 a minute
    // The example earns 3.2 a minute: 30 minutes give 96, and 59 further seconds add nothing. 601
    // s count as 10 minutes, which is 32. Less than a minute, or a negative time, pays 0. The last
    // case raises the third figure from 2 to 4, so the rate is (10 x 60 + 4 x 5) x 0.01 = 6.2, and
    // 30 minutes give 186.
    for (Case c : {Case{example, 30 * 60, 96}, Case{example, 30 * 60 + 59, 96},
                   Case{example, 10 * 60 + 1, 32}, Case{example, 59, 0}, Case{example, -600, 0},
                   Case{{10, 5, 4, 3, 4}, 30 * 60, 186}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_NEAR(OfflineIncome(c.shop, c.seconds), c.takings, 1e-3);
    }
}

}  // namespace
}  // namespace Mirvane
