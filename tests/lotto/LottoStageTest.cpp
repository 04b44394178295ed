// The lotto stage's rules: prices and shares, tickets, the countdown, the end and the pay-out,
// and a draw that survives a restart whatever the device's clock did meanwhile.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DataManager.h"
#include "core/Save.h"
#include "lotto/LottoStageManager.h"
#include "progression/ShopaholicBoost.h"
#include "support/RulesWorld.h"

namespace Mirvane {
namespace {

struct BoostStandIn final : ShopaholicBoost {
    BoostStandIn() { ShopaholicBoostSlot::Instance().served = this; }
    ~BoostStandIn() override { ShopaholicBoostSlot::Instance().served = nullptr; }
    bool IsShop() const override { return true; }
};

struct Lotto : test::RulesWorld {
    std::unique_ptr<test::GameRun> run;
    void SetUp() override {
        for (const char* table : {"LottoStage", "ResearchItem", "Research", "Office"})
            data.Copy(std::string("JsonData/") + table + ".json");
        run = Run();
    }
    static LottoStageManager& Stage() { return LottoStageManager::Instance(); }
    static void SellTickets(int n) {
        for (int i = 0; i < n; ++i)
            Stage().NpcJoinLotto();
    }
    // The player comes back `seconds` (of the device's clock) after quitting.
    void RestartAfter(double seconds) {
        run.reset();
        wall->Advance(seconds);
        run = Run();
        Stage();
    }
};

TEST_F(Lotto, WithoutResearchADrawCostsAndSharesAsTheBookSays) {
    EXPECT_EQ(LottoStageManager::ConsumeCount(), 1);
    EXPECT_FLOAT_EQ(LottoStageManager::Price(), 20);
    EXPECT_FLOAT_EQ(LottoStageManager::OpenPrice(), 100);
    EXPECT_FLOAT_EQ(LottoStageManager::NpcJointOdds(), 0.3f);

    Stage().OpenLottoStage();
    SellTickets(50);
    EXPECT_FLOAT_EQ(Stage().Odds(), 30);  // not fixed yet: the share already reads 30
    EXPECT_FLOAT_EQ(Stage().ProfitPrice(), 300);
    Stage().SetOdds(60);
    Stage().SetIsSetOdds(true);
    EXPECT_FLOAT_EQ(Stage().ProfitPrice(), 600);
    Stage().SetOdds(30);
    EXPECT_FLOAT_EQ(Stage().TotalPrice(), 1000);
    EXPECT_FLOAT_EQ(Stage().TopPrice(), 700);
}

TEST_F(Lotto, ACollectedShareIsPaidOnceAndDoubledForTheAdvert) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads);
        Stage().OpenLottoStage();
        SellTickets(50);
        Stage().CloseLottoStage();
        EXPECT_TRUE(Stage().CanAcceptPrize());
        test::EventLog rewards(EventID::AddReward);
        Stage().Clearing(ads);
        ASSERT_EQ(rewards.sent.size(), 1u);
        EXPECT_EQ(rewards.sent[0][0].As<int>(), 1);
        EXPECT_DOUBLE_EQ(rewards.sent[0][1].As<double>(), ads ? 600 : 300);
        EXPECT_FALSE(Stage().CanAcceptPrize());
        EXPECT_FALSE(Stage().IsLottoStageing());
    }
}

TEST_F(Lotto, TheShopaholicBoostDoublesTicketsNotThePrice) {
    Stage().OpenLottoStage();
    BoostStandIn boost;
    SellTickets(5);
    EXPECT_EQ(Stage().JionCount(), 10);
    EXPECT_FLOAT_EQ(LottoStageManager::Price(), 20);
}

TEST_F(Lotto, CustomersJoinOnlyWhileADrawRunsAtTheJoinChance) {
    EXPECT_FALSE(Stage().CanJoinLotto());
    Stage().OpenLottoStage();
    int joined = 0;
    for (int i = 0; i < 2000; ++i)
        joined += Stage().CanJoinLotto();
    EXPECT_NEAR(joined / 2000.0, 0.3, 0.04);
}

TEST_F(Lotto, TheSellingTimeRunsOutAfterFiveMinutesAndTheShareWaits) {
    test::EventLog changes(EventID::LottoStateChange);
    Stage().OpenLottoStage();
    ASSERT_EQ(changes.sent.size(), 1u);
    EXPECT_TRUE(changes.sent[0][0].As<bool>());
    run->StepSeconds(100);
    EXPECT_NEAR(Stage().RemianLottoTime, 200, 1);
    run->StepSeconds(201);
    ASSERT_EQ(changes.sent.size(), 2u);  // no ball machine here: the end comes at once
    EXPECT_FALSE(changes.sent[1][0].As<bool>());
    EXPECT_FALSE(Stage().IsLottoStageing());
    EXPECT_TRUE(Stage().CanAcceptPrize());
}

TEST_F(Lotto, ADrawSurvivesARestartWhateverTheClockDid) {
    struct Case {
        const char* what;
        double away;
        bool running;
        double left;
    };
    for (Case c : {Case{"100 s in", 100, true, 200}, Case{"400 s in", 400, false, 0},
                   Case{"clock set back an hour", -3600, true, 300}}) {
        SCOPED_TRACE(c.what);
        saveStore->DeleteAll();
        RestartAfter(0);
        Stage().OpenLottoStage();
        SellTickets(3);
        test::EventLog changes(EventID::LottoStateChange);
        RestartAfter(c.away);
        EXPECT_EQ(Stage().IsLottoStageing(), c.running);
        EXPECT_EQ(Stage().CanAcceptPrize(), !c.running);
        EXPECT_NEAR(Stage().RemianLottoTime, c.left, 1e-6);
        EXPECT_EQ(Stage().JionCount(), 3);
        if (c.running) {
            run->StepSeconds(c.left + 1);
            EXPECT_FALSE(Stage().IsLottoStageing());  // never longer than a whole draw
        }
    }
}

TEST_F(Lotto, UpgradesCostRisingDiamondsUntilTheTop) {
    const LottoStageID pool = LottoStageID::奖金池;
    const LottoStageData& track = *DataManager::Instance().GetLottoStageData(pool);
    DataManager::Instance().SetDiamond(0);
    LottoStageManager::UpgradeLevel(pool);
    EXPECT_EQ(LottoStageManager::GetLevel(pool), 0);  // not enough diamonds: a tip, no level
    DataManager::Instance().SetDiamond(1e6);
    test::EventLog upgrades(EventID::Upgrade);
    for (int level = 0; level < track.MaxLevel; ++level) {
        const int price = LottoStageManager::UpgradeDiamond(pool);
        EXPECT_EQ(price,
                  static_cast<int>(track.DefaultPrice * std::pow(track.MultipleUpgrade, level)));
        LottoStageManager::UpgradeLevel(pool);
    }
    EXPECT_TRUE(LottoStageManager::IsMaxLevel(pool));
    EXPECT_EQ(upgrades.sent.size(), static_cast<size_t>(track.MaxLevel));
    LottoStageManager::UpgradeLevel(pool);
    EXPECT_EQ(LottoStageManager::GetLevel(pool), track.MaxLevel);
}

}  // namespace
}  // namespace Mirvane
