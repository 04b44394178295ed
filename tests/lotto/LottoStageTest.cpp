// The lotto stage's rules: prices and shares, tickets, the countdown on the player's clock, the
// end and the pay-out, the forecast of a draw's takings, and a draw that survives a restart
// whatever the device's clock did meanwhile.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DataManager.h"
#include "core/Save.h"
#include "lotto/LottoStageManager.h"
#include "progression/OfficeManager.h"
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
    // The game runs for `seconds` of real time at the given time scale; the player's clock moves
    // with the frames, as it does in play.
    void Play(double seconds, float timeScale = 1, double dt = 0.5) {
        run->world().time().SetTimeScale(timeScale);
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            wall->Advance(dt);
            run->StepSeconds(dt, dt);
        }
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
    Play(100);
    EXPECT_NEAR(Stage().RemianLottoTime, 200, 1);
    Play(201);
    ASSERT_EQ(changes.sent.size(), 2u);  // no ball machine here: the end comes at once
    EXPECT_FALSE(changes.sent[1][0].As<bool>());
    EXPECT_FALSE(Stage().IsLottoStageing());
    EXPECT_TRUE(Stage().CanAcceptPrize());
}

// The draw is five minutes of the player's clock, like a research job: holding the speed-up,
// a paused game or a clock moved on by hand change neither its length nor what the HUD shows.
TEST_F(Lotto, TheDrawRunsOnThePlayersClockWhateverTheTimeScale) {
    struct Case {
        const char* what;
        float timeScale;
        double clockJump;  // the player's clock moved on with no frame run
    };
    for (Case c : {Case{"normal speed", 1, 0}, Case{"speed-up held", 3, 0},
                   Case{"game paused", 0, 0}, Case{"clock moved on past the end", 1, 400}}) {
        SCOPED_TRACE(c.what);
        saveStore->DeleteAll();
        RestartAfter(0);
        test::EventLog changes(EventID::LottoStateChange);
        Stage().OpenLottoStage();
        if (c.clockJump > 0) {
            wall->Advance(c.clockJump);
            Play(0.5);
            EXPECT_FALSE(Stage().IsLottoStageing()) << "ends at the first frame after the jump";
            continue;
        }
        Play(240, c.timeScale);
        EXPECT_TRUE(Stage().IsLottoStageing());
        EXPECT_NEAR(Stage().RemianLottoTime, 60, 0.51);
        Play(59, c.timeScale);
        EXPECT_TRUE(Stage().IsLottoStageing());
        Play(1.5, c.timeScale);
        EXPECT_FALSE(Stage().IsLottoStageing());
        ASSERT_EQ(changes.sent.size(), 2u);
        EXPECT_EQ(Stage().RemianLottoTime, 0);
    }
}

// Before the shop's pace has been watched for a whole draw, the forecast counts its measured
// passers per car-park place; from then on it counts the passers of the last five minutes.
TEST_F(Lotto, TheExpectedTakingsAreTheHouseShareOfWhatPassersWillBuy) {
    const float places = static_cast<float>(OfficeManager::NpcCreateCount());
    EXPECT_FLOAT_EQ(Stage().ExpectedTickets(),
                    static_cast<float>(LottoStageManager::kPassersPerPlace) * places * 0.3f);
    // 90 paying customers pass in five minutes; none of them joins, no draw runs.
    for (int i = 0; i < 90; ++i) {
        EXPECT_FALSE(Stage().CanJoinLotto());
        Play(300.0 / 90, 1, 300.0 / 90);
    }
    Play(1);  // the first passer has just left the window: 89 in the last five minutes
    EXPECT_NEAR(Stage().ExpectedTickets(), 89 * 0.3f, 1e-3);
    EXPECT_NEAR(Stage().ExperctedPrice(), 0.3f * 20 * 89 * 0.3f, 0.01);
    Stage().SetOdds(70);
    Stage().SetIsSetOdds(true);
    EXPECT_NEAR(Stage().ExperctedPrice(), 0.7f * 20 * 89 * 0.3f, 0.01) << "at the share fixed";
    Play(300);
    EXPECT_FLOAT_EQ(Stage().ExpectedTickets(), 0) << "nobody passed in the last five minutes";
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
            Play(c.left + 1);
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
