/*
 * Checks the office upgrade rules: what a level costs, when it is free, which prestige gate
 * applies and which shop figures the levels drive. The fixture writes the kOffices table and
 * starts a game run over it; the tests then move levels through short-lived OfficeRecord objects
 * or OfficeManager and read the results back. A level lives in the save and not in the record, so
 * a level set through one record is seen by the next. GuideRuns and BoostRuns occupy a global slot
 * while they exist, so their scope decides which checks they affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/DataManager.h"
#include "core/LayerID.h"
#include "platform/base/Random.h"
#include "progression/GuideState.h"
#include "progression/OfficeManager.h"
#include "progression/OfficeRecord.h"
#include "progression/ShopaholicBoost.h"
#include "support/RulesWorld.h"

namespace Mirvane {
namespace {

// A figure is DeafNum plus level times AddNum for Type 1, and minus it for Type 2: Office_1 at
// level 3 gives 4 + 3 * 2.5 = 11.5, Office_5 at level 4 gives 5 - 4 * 0.3 = 3.8. Changing a number
// here means recomputing the expectations below.
constexpr const char* kOffices = R"([
    {"ID": "Office_1", "MaxLevel": 13, "DeafDiamond": 4, "AddPrestige": [0, 0, 10, 25],
     "DeafNum": 4, "AddNum": 2.5, "Type": 1},
    {"ID": "Office_2", "MaxLevel": 3, "DeafDiamond": 5, "AddPrestige": [0, 400, 2000],
     "DeafNum": 2, "AddNum": 1, "Type": 1},
    {"ID": "Office_3", "MaxLevel": 10, "DeafDiamond": 6, "DeafNum": 0.2, "AddNum": 0.025,
     "Type": 1},
    {"ID": "Office_4", "MaxLevel": 3, "DeafDiamond": 20, "DeafNum": 1, "AddNum": 1, "Type": 1},
    {"ID": "Office_5", "MaxLevel": 10, "DeafDiamond": 5, "DeafNum": 5, "AddNum": 0.3,
     "Type": 2}])";

// The slot keeps a plain pointer to this object, so the destructor must clear it before the object
// is gone.
struct GuideRuns final : GuideState {
    GuideRuns() { GuideStateSlot::Instance().served = this; }
    ~GuideRuns() override { GuideStateSlot::Instance().served = nullptr; }
    bool IsInGuide() const override { return true; }
};

struct BoostRuns final : ShopaholicBoost {
    BoostRuns() { ShopaholicBoostSlot::Instance().served = this; }
    // Sets null instead of restoring an earlier occupant, so with two instances alive the first to
    // go empties the slot for both.
    ~BoostRuns() override { ShopaholicBoostSlot::Instance().served = nullptr; }
    bool IsShop() const override { return true; }
};

struct Offices : test::RulesWorld {
    std::unique_ptr<test::GameRun> run;

    void SetUp() override {
        wall->Set(test::LocalTime(2024, 3, 5, 9, 0, 0));
        data.Write("Office", kOffices);
        // Comes last so that the run starts with the table and the clock already in place.
        run = Run();
    }
    // The lookup is dereferenced unchecked, so the id must be in the loaded table.
    static OfficeRecord Office(OfficeID id) { return OfficeRecord(*OfficeRecord::Find(id)); }
    static void SetLevel(OfficeID id, int level) { Office(id).SetLevel(level); }
    static double Diamonds() { return DataManager::Instance().Diamond(); }
};

TEST_F(Offices, ThePriceRisesOneDiamondALevel) {
    OfficeRecord office = Office(OfficeID::Office_2);
    EXPECT_EQ(office.GetLevel(), 0);
    EXPECT_FLOAT_EQ(office.UpgradeDiamond(), 5);
    office.SetLevel(3);
    // The price is DeafDiamond plus the current level, 5 + 3 = 8, and is still quoted at the
    // maximum level.
    EXPECT_FLOAT_EQ(office.UpgradeDiamond(), 8);
    // The default of -1 tells a missing key apart from a stored level 0.
    EXPECT_EQ(saveStore->GetInt("GetOfficeLevelOffice_2", -1), 3);
    EXPECT_TRUE(office.IsMaxLevel());
}

TEST_F(Offices, AnUpgradeSpendsDiamondsAndAnnouncesTheOffice) {
    DataManager::Instance().SetDiamond(9);
    test::EventLog upgrades(EventID::Upgrade);
    OfficeManager::UpgradeLevel(OfficeID::Office_2);
    EXPECT_EQ(OfficeManager::GetLevel(OfficeID::Office_2), 1);
    EXPECT_DOUBLE_EQ(Diamonds(), 4);
    ASSERT_EQ(upgrades.sent.size(), 1u);
    EXPECT_EQ(upgrades.sent[0].size(), 1u);
    EXPECT_EQ(upgrades.sent[0][0].As<LayerID>(), LayerID::办公室);

    EXPECT_FALSE(OfficeManager::CanUpradeLevel(OfficeID::Office_2));  // 6 needed
    OfficeManager::UpgradeLevel(OfficeID::Office_2);
    EXPECT_EQ(OfficeManager::GetLevel(OfficeID::Office_2), 1);

    // With 100 diamonds in hand, only the level cap of 3 can refuse this upgrade.
    DataManager::Instance().SetDiamond(100);
    SetLevel(OfficeID::Office_2, 3);
    OfficeManager::UpgradeLevel(OfficeID::Office_2);  // at the top
    EXPECT_EQ(OfficeManager::GetLevel(OfficeID::Office_2), 3);
    EXPECT_DOUBLE_EQ(Diamonds(), 100);
    EXPECT_EQ(upgrades.sent.size(), 1u);
}

TEST_F(Offices, TheOfficeTutorialsUpgradeIsFree) {
    DataManager::Instance().SetDiamond(5);
    {
        GuideRuns guide;
        OfficeManager::UpgradeLevel(OfficeID::Office_1);
        EXPECT_EQ(OfficeManager::GetLevel(OfficeID::Office_1), 1);
        EXPECT_DOUBLE_EQ(Diamonds(), 5);
        // Once the office tutorial is done, a running guide no longer pays.
        GameDataManager::Instance().SetInt("OfficeGuidance", 1);
        // The price is 4 + 1 = 5, exactly what is in hand, so the purse ends at 0.
        OfficeManager::UpgradeLevel(OfficeID::Office_1);
        EXPECT_EQ(OfficeManager::GetLevel(OfficeID::Office_1), 2);
        EXPECT_DOUBLE_EQ(Diamonds(), 0);
    }
    // Reopens the tutorial flag, so the absent guide alone explains the charge: 7 - (4 + 2) = 1.
    GameDataManager::Instance().SetInt("OfficeGuidance", 0);
    DataManager::Instance().SetDiamond(7);
    OfficeManager::UpgradeLevel(OfficeID::Office_1);  // no guide running: paid
    EXPECT_DOUBLE_EQ(Diamonds(), 1);
    // Even the free upgrade needs the price in hand, as the panel offers it.
    GuideRuns guide;
    // At level 3 the price is 4 + 3 = 7 with one diamond left, so the level stays.
    OfficeManager::UpgradeLevel(OfficeID::Office_1);
    EXPECT_EQ(OfficeManager::GetLevel(OfficeID::Office_1), 3);
}

TEST_F(Offices, FiguresFollowTheLevels) {
    EXPECT_EQ(OfficeManager::NpcCreateCount(), 4);
    SetLevel(OfficeID::Office_1, 3);
    EXPECT_EQ(OfficeManager::NpcCreateCount(), 11);  // 11.5, whole
    EXPECT_EQ(OfficeManager::CashierCount(), 1);
    SetLevel(OfficeID::Office_4, 2);
    EXPECT_EQ(OfficeManager::CashierCount(), 3);
    EXPECT_FLOAT_EQ(OfficeManager::CashierTime(), 5);
    SetLevel(OfficeID::Office_5, 4);
    EXPECT_FLOAT_EQ(OfficeManager::CashierTime(), 3.8f);
    EXPECT_FLOAT_EQ(Office(OfficeID::Office_5).AllNum(), 3.8f);  // shrinks
    EXPECT_FLOAT_EQ(Office(OfficeID::Office_1).AllNum(), 11.5f);
    EXPECT_FLOAT_EQ(OfficeManager::VipRate(), 0.2f);
    SetLevel(OfficeID::Office_3, 4);
    EXPECT_FLOAT_EQ(OfficeManager::VipRate(), 0.3f);
}

TEST_F(Offices, PrestigeGatesReadTheEntryOfTheCurrentLevel) {
    OfficeRecord office = Office(OfficeID::Office_1);
    // True although the entry for level 0 is 0: having a list is what counts, and Office_3 has
    // none.
    EXPECT_TRUE(office.IsNeedPrestige());
    EXPECT_FALSE(Office(OfficeID::Office_3).IsNeedPrestige());
    office.SetLevel(3);
    EXPECT_EQ(office.UpgradePrestige(), 25);
    DataManager::Instance().SetPrestige(24);
    EXPECT_FALSE(office.EnoughPrestige());
    DataManager::Instance().SetPrestige(25);
    EXPECT_TRUE(office.EnoughPrestige());
    office.SetLevel(4);  // past the list's end: no gate
    EXPECT_EQ(office.UpgradePrestige(), 0);
}

TEST_F(Offices, APurchaseDoublesForAVipAndAgainWithTheShopaholicBoost) {
    // Office_3 at 0.2: one in five customers buys double.
    sw::random::SeedAll(11);
    auto counts = [] {
        std::multiset<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(OfficeManager::ConsumptionQuantity());
        return seen;
    };
    std::multiset<int> plain = counts();
    // Office_2 at level 0 sells 2, or 4 to a VIP; the counts adding up to 2000 show that no other
    // quantity came up.
    EXPECT_EQ(plain.count(2) + plain.count(4), 2000u);
    // Over 2000 draws the share's standard deviation is about 0.009, so 0.03 allows more than
    // three of them.
    EXPECT_NEAR(static_cast<double>(plain.count(4)) / 2000, 0.2, 0.03);
    BoostRuns boost;
    std::multiset<int> boosted = counts();
    EXPECT_EQ(boosted.count(4) + boosted.count(8), 2000u);
    EXPECT_NEAR(static_cast<double>(boosted.count(8)) / 2000, 0.2, 0.03);

    // No VIP chance: exactly the boosted base.
    run.reset();
    data.Write("Office", R"([{"ID": "Office_2", "DeafNum": 3, "Type": 1},
                             {"ID": "Office_3", "DeafNum": 0, "Type": 1}])");
    // The old run was reset first because a plain assignment would build the new run while the old
    // one still existed.
    run = Run();
    // Registers again so the check does not rely on the first boost's registration outlasting the
    // restart. The base is now 3, doubled to 6.
    BoostRuns stillOn;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(OfficeManager::ConsumptionQuantity(), 6);
    EXPECT_FALSE(OfficeManager::IsVip());
}

TEST(CarParkLevel, TiersByAllowedCars) {
    // The cases sit on both sides of each border: up to 6 cars is tier 1, 7 to 18 tier 2, 19 and
    // more tier 3.
    const std::pair<int, int> cases[] = {{0, 1}, {6, 1}, {7, 2}, {18, 2}, {19, 3}, {40, 3}};
    for (auto [cars, tier] : cases)
        EXPECT_EQ(OfficeManager::CarParkLevel(cars), tier) << cars;
}

}  // namespace
}  // namespace Mirvane
