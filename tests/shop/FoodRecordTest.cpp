/*
 * Checks the rules of the food stores on their records alone, with no scene pieces: display
 * stages, unlocking, upgrade prices, income and research. Each test starts a game run before it
 * touches a record. A level set through one short-lived record is seen by the next one for the
 * same store, so the tests build records freely instead of passing one around. Where order
 * matters, camera, sounds and floor effects write to one shared journal, and event logs hold what
 * was sent.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "progression/MapData.h"
#include "shop/FoodStoreManager.h"

namespace Mirvane {
namespace {

using Foods = test::Shop;

// The expected stages fit a whole-number step of MaxLevel / 15. For 30 levels the step is 2, so
// level 7 gives 3, and level 30 would give 15 but is held at 14. For 300 levels the step is 20,
// and 299 gives 14. With 14 levels the step would be 0, and the stage stays at the first.
TEST_F(Foods, GoodsModelStagesFollowTheLevel) {
    struct Case {
        const char* id;
        int maxLevel;
        int level;
        int model;
    };
    const Case cases[] = {
        {"Food_2", 30, 7, 3},                           // two levels per stage
        {"Food_2", 30, 0, 0},  {"Food_2", 30, 30, 14},  // the top stage, not a sixteenth
        {"Food_2", 14, 13, 0},                          // fewer levels than stages: only the first
        {"Food_1", 14, 1, 1},  // the snack bar shows its second stage once upgraded
        {"Food_1", 14, 0, 0},  {"Food_1", 30, 7, 3},   {"Food_2", 300, 299, 14},
    };
    for (const Case& c : cases) {
        auto run = Run();
        // The row is made by hand because the table gives Food_2 one fixed MaxLevel, while the
        // cases need several.
        FoodData row;
        row.ID = c.id;
        row.MaxLevel = c.maxLevel;
        FoodRecord store(row);
        store.SetLevel(c.level);
        EXPECT_EQ(store.GetModleLevel(), c.model) << c.id << " " << c.maxLevel << " " << c.level;
    }
}

TEST_F(Foods, UnlockingFliesThereAndBuysOnArrival) {
    auto run = Run();
    test::CameraStandIn camera(journal);
    test::FloorStandIn floor(journal);
    AudioManager::Instance().SetBackend(std::make_unique<test::SoundLog>(journal));
    DataManager::Instance().SetMoney(1000);
    test::EventLog unlocked(EventID::UnLockDevice), research(EventID::RefreshResearchItemUI);
    // The call only plays the sound and sends the camera off. The purchase waits for Arrive below,
    // so the checks in between must find the money and the save untouched.
    FindMapData(static_cast<int>(MapDataKind::Food), "Food_2")->DoLevelUp();
    EXPECT_EQ(journal, (test::Journal{"sound YX_Unlock", "move 食品区 1"}));
    EXPECT_FALSE(Save().HasKey("FoodStoreLevel"));  // nothing bought before the camera is there
    EXPECT_DOUBLE_EQ(Money(), 1000);

    camera.Arrive();
    EXPECT_EQ(Save().GetInt("FoodStoreLevel", -1), 2);  // the snack bar counts as the first
    EXPECT_EQ(ResearchLevelOf("新食品区1"), 1);
    EXPECT_TRUE(Food(FoodID::Food_2).IsUnLock());
    // The 1000 less Food_2's unlock price of 400.
    EXPECT_DOUBLE_EQ(Money(), 600);
    ASSERT_EQ(unlocked.sent.size(), 1u);
    EXPECT_EQ(unlocked.sent[0][0].As<LayerID>(), LayerID::食品区);
    EXPECT_EQ(unlocked.sent[0][1].As<FoodID>(), FoodID::Food_2);
    EXPECT_EQ(research.sent.size(), 1u);
    // Bought from the world's price button, with no panel open: the player pans on at once.
    EXPECT_EQ(journal,
              (test::Journal{"sound YX_Unlock", "move 食品区 1", "touch on", "particle Food_2"}));
    // The saved level is now 2, which makes Food_2 the newest store and Food_3 the next that can
    // be bought.
    EXPECT_TRUE(Food(FoodID::Food_2).IsJustUnlock());
    EXPECT_TRUE(Food(FoodID::Food_3).CanUnlock());
}

TEST_F(Foods, UnlockingWithoutTheMoneyDoesNothing) {
    auto run = Run();
    test::CameraStandIn camera(journal);
    // One short of the price of 400. The refusal comes before the flight, so the journal must hold
    // no camera move either.
    DataManager::Instance().SetMoney(399);
    Food(FoodID::Food_2).UnLock();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(Save().HasKey("FoodStoreLevel"));
    // With nothing saved the two readings differ: StoreLevel gives 0, while GetFoodStoreLevel
    // gives 1, the snack bar being open from the start.
    EXPECT_EQ(FoodRecord::StoreLevel(), 0);
    EXPECT_EQ(FoodRecord::GetFoodStoreLevel(), 1);
}

TEST_F(Foods, UpgradingPaysTheOldLevelsPriceUpToTheTop) {
    auto run = Run();
    FoodRecord store = Food(FoodID::Food_2);
    DataManager::Instance().SetMoney(1000);
    test::EventLog upgrades(EventID::Upgrade);
    EXPECT_EQ(store.GetUpgradePrice(), 80);
    store.UpgradeLevel();
    EXPECT_EQ(store.GetLevel(), 1);
    EXPECT_DOUBLE_EQ(Money(), 920);
    EXPECT_EQ(store.GetUpgradePrice(), 92);  // 80 x 1.15
    ASSERT_EQ(upgrades.sent.size(), 1u);
    EXPECT_EQ(upgrades.sent[0][0].As<LayerID>(), LayerID::食品区);
    EXPECT_EQ(upgrades.sent[0][1].As<FoodID>(), FoodID::Food_2);

    // One short of the 92 that the step from level 1 costs, so level and money stay as they are.
    DataManager::Instance().SetMoney(91);
    store.UpgradeLevel();
    EXPECT_EQ(store.GetLevel(), 1);

    DataManager::Instance().SetMoney(1e9);
    // Level 30 is Food_2's MaxLevel. Even with ample money the call must take nothing and send
    // nothing, so the event count stays at the 1 from the first upgrade.
    store.SetLevel(30);
    EXPECT_TRUE(store.IsMaxLevel());
    store.UpgradeLevel();
    EXPECT_EQ(store.GetLevel(), 30);
    EXPECT_DOUBLE_EQ(Money(), 1e9);
    EXPECT_EQ(upgrades.sent.size(), 1u);
}

TEST_F(Foods, ExtraIncomeSumsEveryStoreAndTheIncomeResearches) {
    auto run = Run();
    // A store brings DefaultNum + AddNum x level. Food_1 gives 1 + 1 x 3 = 4, Food_2 gives 0 and
    // Food_3 gives 0 + 3 x 2 = 6, together 10.
    Food(FoodID::Food_1).SetLevel(3);  // 1 + 3
    Food(FoodID::Food_3).SetLevel(2);  // locked, still counts: 2 x 3
    EXPECT_FLOAT_EQ(FoodStoreManager::GetExtraIncome(), 10);
    EXPECT_FLOAT_EQ(FoodStoreManager::GetAddRate(), 0);
    Research("增加收益1");
    EXPECT_FLOAT_EQ(FoodStoreManager::GetValue(ResearchItemID::增加收益1), 20);
    EXPECT_FLOAT_EQ(FoodStoreManager::GetValue(ResearchItemID::增加收益2), 0);
    EXPECT_FLOAT_EQ(FoodStoreManager::GetExtraIncome(), 12);
    // The two percentages are added, not compounded: 20 + 30 = 50 per cent turns 10 into 15, where
    // 1.2 x 1.3 would give 15.6.
    Research("增加收益2");
    EXPECT_FLOAT_EQ(FoodStoreManager::GetAddRate(), 0.5f);
    EXPECT_FLOAT_EQ(FoodStoreManager::GetExtraIncome(), 15);
}

TEST_F(Foods, AStoreOpensWithItsResearch) {
    auto run = Run();
    EXPECT_TRUE(Food(FoodID::Food_1).IsUnLock());  // needs none
    EXPECT_FALSE(Food(FoodID::Food_2).IsUnLock());
    Research("新食品区1");
    EXPECT_TRUE(Food(FoodID::Food_2).IsUnlock());
    EXPECT_EQ(Food(FoodID::Food_2).CurLevel(), 0);
}

}  // namespace
}  // namespace Mirvane
