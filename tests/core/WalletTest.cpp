/*
 * Checks the player's money, diamonds and prestige: their starting amounts, how each operation
 * changes them, and how precisely they are kept. The fixture counts refresh events, so a test can
 * see whether a change was announced as well as made.
 */
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"

namespace Mirvane {
namespace {

struct Wallet : ::testing::Test {
    sw::World world;
    DataManager& wallet = DataManager::Instance();
    int refreshes = 0;
    void SetUp() override {
        EventManager::Instance().Register(EventID::RefreshDataUI,
                                          [this](int, const EventArgs&) { ++refreshes; });
    }
};

TEST_F(Wallet, AFreshStoreHoldsTheStartingPurse) {
    EXPECT_DOUBLE_EQ(wallet.Money(), 200);
    EXPECT_DOUBLE_EQ(wallet.Diamond(), 3);
    EXPECT_DOUBLE_EQ(wallet.Prestige(), 0);
    EXPECT_FALSE(wallet.IsFullMoney());
}

TEST_F(Wallet, EveryChangeIsSavedAtOnceAndAnnounced) {
    struct Case {
        void (*op)(DataManager&);
        double money, diamond, prestige;
        int events;
    };
    const Case cases[] = {
        {[](DataManager& w) { w.AddMoney(5, false, true); }, 205, 3, 0, 0},  // quiet add
        {[](DataManager& w) { w.AddMoney(10); }, 210, 3, 0, 1},
        {[](DataManager& w) { w.UseMoney(300); }, -100, 3, 0, 1},  // spending is never refused
        {[](DataManager& w) { w.UseDiamond(10); }, 200, -7, 0, 1},
        {[](DataManager& w) { w.AddDiamond(2.5); }, 200, 5.5, 0, 1},
        {[](DataManager& w) { w.AddPrestige(12); }, 200, 3, 12, 1},
    };
    for (const auto& c : cases) {
        // Clearing the store brings back the starting 200, 3 and 0, so each case stands alone:
        // spending 300 gives 200 - 300 = -100 whatever ran before.
        GameDataManager::Instance().DeleteAll();
        // Reset after the clearing, so that only events from the operation itself are counted.
        refreshes = 0;
        c.op(wallet);
        EXPECT_DOUBLE_EQ(wallet.Money(), c.money);
        EXPECT_DOUBLE_EQ(wallet.Diamond(), c.diamond);
        EXPECT_DOUBLE_EQ(wallet.Prestige(), c.prestige);
        EXPECT_EQ(refreshes, c.events);
    }
}

TEST_F(Wallet, AmountsKeepFifteenSignificantDigits) {
    wallet.SetMoney(0);
    wallet.AddMoney(0.1);
    wallet.AddMoney(0.2);
    EXPECT_EQ(wallet.Money(), 0.3);
    // Fifteen digits keep 1.23456789012345 and the next digit, 6, rounds the last one up to 6.
    wallet.SetMoney(1234567890123456789.0);
    EXPECT_EQ(GameDataManager::Instance().GetString("Money"), "1.23456789012346E+18");
}

}  // namespace
}  // namespace Mirvane
