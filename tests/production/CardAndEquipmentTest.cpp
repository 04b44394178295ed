#include <gtest/gtest.h>
#include <functional>

#include "production/EquipmentRecord.h"
#include "production/ProductionFixture.h"
#include "production/ScratchcardRecord.h"
#include "progression/ResearchItemRecord.h"

namespace Mirvane {
namespace {

using test::S1;
using test::S2;
using test::S3;
using Cards = test::Production;

// The table entry is dereferenced unchecked, so the kind must exist in the data.
ScratchcardRecord Card(ScratchcardID s) {
    return ScratchcardRecord(*DataManager::Instance().GetScratchcardData(s));
}
EquipmentRecord Equipment(EquipmentID e) {
    return EquipmentRecord(*DataManager::Instance().GetEquipmentData(e));
}

TEST_F(Cards, TheStateFollowsResearchThenPurchase) {
    auto run = Run();
    DataManager& wallet = DataManager::Instance();
    EXPECT_EQ(Card(S1).CurrentState(), UnLockState::Unlock);  // bought with nothing stored

    // The kind costs 100, so 99 and 100 are the two sides of the limit. With the research still
    // missing, enough money only moves the state to CanLock, not to AwaitUnlock.
    wallet.SetMoney(99);
    EXPECT_EQ(Card(S2).CurrentState(), UnLockState::Lock);
    wallet.SetMoney(100);
    EXPECT_EQ(Card(S2).CurrentState(), UnLockState::CanLock);
    // Kind 3's research waits for line 1 to reach level 2.
    EXPECT_EQ(Card(S3).CurrentState(), UnLockState::Lock);
    Research("流水线1排队框1");
    EXPECT_EQ(Card(S3).CurrentState(), UnLockState::CanLock);

    Research("柜台1研究新刮刮乐1");
    EXPECT_TRUE(Card(S2).IsUnlockScratchcard());
    EXPECT_EQ(Card(S2).CurrentState(), UnLockState::AwaitUnlock);
    test::EventLog bought(EventID::UnLockItem);
    Card(S2).UnlockScratchcard();
    // The whole 100 is still there to pay with, so the Research helper itself takes no money.
    EXPECT_DOUBLE_EQ(Money(), 0);
    EXPECT_EQ(Card(S2).CurrentState(), UnLockState::Unlock);
    ASSERT_EQ(bought.sent.size(), 1u);
    EXPECT_EQ(bought.sent[0][0].As<LayerID>(), LayerID::架子区);
}

TEST_F(Cards, BuyingWithoutTheMoneyOffersTheBonus) {
    auto run = Run();
    test::FloorStandIn floor(journal);
    DataManager::Instance().SetMoney(50);
    Research("柜台1研究新刮刮乐1");
    // The research is done and only the money is short, 50 against 100. The kind stays locked and
    // nothing is taken.
    Card(S2).UnlockScratchcard();
    EXPECT_EQ(journal, (test::Journal{"vip bonus"}));
    EXPECT_FALSE(Card(S2).IsUnLock());
    EXPECT_DOUBLE_EQ(Money(), 50);
}

TEST_F(Cards, OrderPricesAndSizes) {
    auto run = Run();
    EXPECT_EQ(Card(S2).DefaultMakeCount(), 100);
    EXPECT_EQ(Card(S2).MakeMoney(50), 300);
    EXPECT_EQ(Card(S3).MakeMoney(150), 630);  // 0.6 x 150 x 7, kept whole
    // One short of the 300 that 50 cards cost. An order of 0 cards costs nothing, so it passes
    // with any of these balances.
    DataManager::Instance().SetMoney(299);
    EXPECT_FALSE(Card(S2).CanMakeScratchcard(50));
    EXPECT_TRUE(Card(S2).CanMakeScratchcard(0));
    Research("柜台1增加制作订单数量1");
    Research("柜台1增加制作订单数量2");
    EXPECT_EQ(Card(S2).DefaultMakeCount(), 150);  // 100 + 20 + whole(30.7)
}

// Two saved values decide this: the count made and the flag that the batch was put out. The kind
// is lacking unless the count is above 0 and the flag is set.
TEST_F(Cards, AKindLacksUntilItsStockIsOnTheShelf) {
    auto run = Run();
    GameDataManager& save = GameDataManager::Instance();
    EXPECT_TRUE(Card(S1).IsLack());
    save.SetInt("MakeScratchcardCountPipeline_1Scratchcard_1", 5);
    EXPECT_TRUE(Card(S1).IsLack());  // made, not delivered
    save.SetBool("GetPutPipeline_1Scratchcard_1", true);
    EXPECT_FALSE(Card(S1).IsLack());
    save.SetInt("MakeScratchcardCountPipeline_1Scratchcard_1", 0);
    EXPECT_TRUE(Card(S1).IsLack());
}

TEST_F(Cards, EquipmentPricesGrowAndCostResearchLowersThem) {
    auto run = Run();
    EquipmentRecord gate = Equipment(EquipmentID::Equipment_1);
    GameDataManager& save = GameDataManager::Instance();
    struct Case {
        int level;
        bool research;
        int price;
    };
    // The two research rates are added before they are cut to a whole percent: 4.5 + 5.5 = 10, so
    // 100 becomes 90. Cutting each first would leave 9.
    const Case cases[] = {
        {1, false, 100},
        {3, false, 225},
        {1, true, 90},   // 4.5 % + 5.5 %
        {3, true, 203},  // 225 - whole(22.5)
    };
    for (const auto& c : cases) {
        save.SetInt("ResearchLv流水线1减少花费1", c.research ? 1 : 0);
        save.SetInt("ResearchLv流水线1减少花费2", c.research ? 1 : 0);
        // The same record is asked in each case, so it has to read its level from the save every
        // time and not keep it.
        save.SetInt("EquipmentEquipment_1", c.level);
        EXPECT_EQ(gate.GetUpgradePrice(), c.price) << c.level << " " << c.research;
    }
    // The last case left the level at 3, which these two checks depend on: 2 x (3 - 1) = 4.
    EXPECT_TRUE(gate.IsMaxLevel());
    EXPECT_FLOAT_EQ(gate.CurrentProductivity(), 4);  // 2 a level above the first
    sw::LogCapture log;
    EXPECT_FLOAT_EQ(EquipmentRecord::GetReduceRate(PipelineID::None), 0);
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "EquipmentData:GetReduceRate None 发生错误"));
}

TEST_F(Cards, AnUpgradeIsBoughtWhenTheCameraArrives) {
    auto run = Run();
    test::FloorStandIn floor(journal);
    test::CameraStandIn camera(journal);
    test::EventLog upgrades(EventID::Upgrade);
    EquipmentRecord press = Equipment(EquipmentID::Equipment_2);
    GameDataManager::Instance().SetInt("EquipmentEquipment_2", 2);
    // This only starts the flight. Level and money must stay as they are until the camera arrives.
    press.UpgradeLevel();
    EXPECT_EQ(journal, (test::Journal{"move 流水线装备 1"}));
    EXPECT_EQ(press.GetLevel(), 2);
    EXPECT_DOUBLE_EQ(Money(), 200);
    camera.Arrive();
    EXPECT_EQ(press.GetLevel(), 3);
    EXPECT_DOUBLE_EQ(Money(), 200 - 44);  // the price of level 2
    // No panel is open over the machine: the touch control is left on.
    EXPECT_EQ(journal, (test::Journal{"move 流水线装备 1", "particle Equipment_2", "touch on"}));
    ASSERT_EQ(upgrades.sent.size(), 1u);
    EXPECT_EQ(upgrades.sent[0][0].As<LayerID>(), LayerID::流水线区);
    EXPECT_EQ(upgrades.sent[0][1].As<PipelineID>(), PipelineID::Pipeline_1);
}

// Both refusals come before the flight: an empty journal means the camera was not even asked to
// move.
TEST_F(Cards, NoUpgradeAtTheTopOrWithoutTheMoney) {
    auto run = Run();
    test::CameraStandIn camera(journal);
    GameDataManager& save = GameDataManager::Instance();
    save.SetInt("EquipmentEquipment_1", 3);
    Equipment(EquipmentID::Equipment_1).UpgradeLevel();
    save.SetInt("EquipmentEquipment_1", 1);
    DataManager::Instance().SetMoney(99);
    Equipment(EquipmentID::Equipment_1).UpgradeLevel();
    EXPECT_TRUE(journal.empty());
}

// A held button asks again while the camera still flies to the last level's purchase: each
// arrival buys only what the money pays for then, never going below zero.
TEST_F(Cards, FlightsThatArriveAfterTheMoneyRanOutBuyNothing) {
    auto run = Run();
    test::CameraStandIn camera(journal);
    DataManager::Instance().SetMoney(150);
    Equipment(EquipmentID::Equipment_1).UpgradeLevel();
    std::function<void()> first = std::move(camera.pending);
    Equipment(EquipmentID::Equipment_1).UpgradeLevel();  // still affordable when asked
    // The first arrival pays 100 of the 150 and reaches level 2. The second finds 50, too little
    // for the next level, and must check again instead of relying on the earlier check.
    first();
    camera.Arrive();
    EXPECT_EQ(Equipment(EquipmentID::Equipment_1).GetLevel(), 2);
    EXPECT_DOUBLE_EQ(Money(), 50);
}

TEST_F(Cards, ASecondTapOnABoughtKindBuysNothing) {
    auto run = Run();
    // Enough for two purchases at 100, so a second charge would show as 50 instead of 150.
    DataManager::Instance().SetMoney(250);
    Research("柜台1研究新刮刮乐1");
    Card(S2).UnlockScratchcard();
    Card(S2).UnlockScratchcard();
    EXPECT_DOUBLE_EQ(Money(), 150);
}

TEST_F(Cards, WithNoCameraTheUpgradeHappensAtOnce) {
    auto run = Run();
    Equipment(EquipmentID::Equipment_1).UpgradeLevel();
    EXPECT_EQ(Equipment(EquipmentID::Equipment_1).GetLevel(), 2);
    EXPECT_DOUBLE_EQ(Money(), 100);
}

}  // namespace
}  // namespace Mirvane
