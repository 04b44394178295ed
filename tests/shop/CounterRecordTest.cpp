#include <gtest/gtest.h>

#include <set>

#include "ShopFixture.h"
#include "core/TipsManager.h"
#include "platform/base/Random.h"
#include "progression/MapData.h"
#include "shop/CounterManager.h"

namespace Mirvane {
namespace {

using test::C1;
using test::C2;
using Counters = test::Shop;

TEST_F(Counters, WithNothingSavedTheFirstIsBoughtAndTheSecondIsNext) {
    auto run = Run();
    // The key is absent, so the first counter counts as bought through the default level of 1, not
    // through a saved value.
    EXPECT_FALSE(Save().HasKey("CounterUnlockLevel"));
    EXPECT_TRUE(Counter(C1).IsUnLock());
    EXPECT_FALSE(Counter(C1).CanUnlock());
    EXPECT_TRUE(Counter(C2).CanUnlock());
    EXPECT_FALSE(Counter(C2).IsUnlock());
    EXPECT_FALSE(Counter(CounterID::Counter_3).CanUnlock());
}

TEST_F(Counters, UnlockRefusalsShowTheirTipAndChangeNothing) {
    struct Case {
        int counterLevel;  // 0: never saved
        int lineLevel;
        CounterID target;
        const char* tip;
    };
    // Counter n needs level n - 1 and at least n - 1 lines. The first case breaks both rules,
    // level 1 and one line for counter 3, and expects the out-of-order tip, so order is checked
    // before lines.
    const Case cases[] = {
        {0, 1, CounterID::Counter_3, "不能越级解锁"},
        {2, 3, CounterID::Counter_2, "不能越级解锁"},  // already bought
        {4, 3, CounterID::Counter_5, "流水线等级没有跟上来"},
        {2, 1, CounterID::Counter_3, "流水线等级没有跟上来"},
    };
    for (const Case& c : cases) {
        auto run = Run();
        // Clears the previous case's levels, so a counterLevel of 0 really leaves the key absent.
        Save().DeleteAll();
        if (c.counterLevel > 0)
            Save().SetInt("CounterUnlockLevel", c.counterLevel);
        Save().SetInt("PipelineUnlockLevel", c.lineLevel);
        DataManager::Instance().SetMoney(1e7);
        test::EventLog unlocked(EventID::UnLockDevice);
        Counter(c.target).UnLock();
        EXPECT_EQ(TipsManager::Instance().message(), c.tip) << EnumName(c.target);
        EXPECT_EQ(Save().GetInt("CounterUnlockLevel", 1), c.counterLevel ? c.counterLevel : 1);
        EXPECT_DOUBLE_EQ(Money(), 1e7);
        EXPECT_TRUE(unlocked.sent.empty());
    }
}

TEST_F(Counters, BuyingTheSecondCounterPaysAnnouncesAndOpensTheLotto) {
    auto run = Run();
    // Floor and sound share one journal, which fixes their order: the sound comes before the
    // particle.
    test::FloorStandIn floor(journal);
    AudioManager::Instance().SetBackend(std::make_unique<test::SoundLog>(journal));
    DataManager::Instance().SetMoney(1000);
    test::EventLog unlocked(EventID::UnLockDevice);
    // One line is enough for one more counter than lines.
    Counter(C2).UnLock();
    EXPECT_EQ(CounterRecord::GetCounterLevel(), 2);
    // The second counter costs 250, so 1000 leaves 750.
    EXPECT_DOUBLE_EQ(Money(), 750);
    EXPECT_EQ(journal, (test::Journal{"sound YX_Unlock", "particle Counter_2_Unlock"}));
    ASSERT_EQ(unlocked.sent.size(), 1u);
    EXPECT_EQ(unlocked.sent[0][0].As<LayerID>(), LayerID::架子区);
    EXPECT_EQ(unlocked.sent[0][1].As<int>(), 2);
    EXPECT_TRUE(Save().GetBool("LottoBegin"));

    // The third counter needs two lines. The lotto flag is reset below so that a second opening
    // would show.
    Save().SetInt("PipelineUnlockLevel", 2);
    DataManager::Instance().SetMoney(2000);
    Save().SetBool("LottoBegin", false);
    Counter(CounterID::Counter_3).UnLock();
    EXPECT_EQ(CounterRecord::GetCounterLevel(), 3);
    EXPECT_FALSE(Save().GetBool("LottoBegin"));  // only the second counter opens it
}

TEST_F(Counters, ThePopInPlaysOnceForTheNewestCounter) {
    {
        auto run = Run();
        Save().SetInt("CounterUnlockLevel", 2);
        EXPECT_FALSE(Counter(C1).IsJustUnlock());
        CounterRecord second = Counter(C2);
        // Asking uses up the answer: the first call returns true and marks the counter as shown,
        // so the second returns false.
        EXPECT_TRUE(second.IsJustUnlock());
        EXPECT_FALSE(second.IsJustUnlock());
    }
    // The first run ended with its block, but the save carries over, so this one starts with the
    // mark already set.
    auto run = Run();
    EXPECT_FALSE(Counter(C2).IsJustUnlock());  // not again after a restart
    EXPECT_TRUE(Counter(C2).RecordJustUnlock());
}

TEST_F(Counters, LevelCountsResearchedKindsAndSalesTakeBoughtKinds) {
    auto run = Run();
    CounterRecord first = Counter(C1);
    EXPECT_EQ(first.GetLevel(), 0);  // kind 1 needs no research
    test::Shop::Research("柜台1研究新刮刮乐2");
    EXPECT_EQ(first.GetLevel(), 1);
    EXPECT_EQ(first.CurLevel(), 1);
    // Researched is not yet bought: only kind 1 sells until kind 3 is bought.
    EXPECT_EQ(first.GetIsLockScratchcardID(),
              std::vector<ScratchcardID>{ScratchcardID::Scratchcard_1});
    Buy("Scratchcard_3");
    EXPECT_EQ(
        first.GetIsLockScratchcardID(),
        (std::vector<ScratchcardID>{ScratchcardID::Scratchcard_1, ScratchcardID::Scratchcard_3}));

    // A fixed seed makes the draws repeatable, and 200 of them give both kinds ample chance to
    // appear. Comparing sets also rules out unbought kinds.
    sw::random::SeedAll(7);
    std::set<ScratchcardID> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(first.GetRandomUnlockScratchcardID());
    EXPECT_EQ(drawn, (std::set<ScratchcardID>{ScratchcardID::Scratchcard_1,
                                              ScratchcardID::Scratchcard_3}));
    // A counter whose kinds are none of them bought draws nothing.
    EXPECT_EQ(Counter(CounterID::Counter_3).GetRandomUnlockScratchcardID(), ScratchcardID::None);
}

TEST_F(Counters, AverageFacePriceCountsBoughtKindsOfBoughtCounters) {
    auto run = Run();
    EXPECT_FLOAT_EQ(CounterManager::GetAvg(), 5);  // only kind 1
    Buy("Scratchcard_2");
    Buy("Scratchcard_6");  // counter 2 is not bought yet
    // Kinds 1 and 2 cost 5 and 10, so the average is 15 / 2 = 7.5. Once counter 2 is bought, kind
    // 6 adds 8 and gives 23 / 3.
    EXPECT_FLOAT_EQ(CounterManager::GetAvg(), 7.5f);
    Save().SetInt("CounterUnlockLevel", 2);
    EXPECT_FLOAT_EQ(CounterManager::GetAvg(), 23.0f / 3);
    Save().SetInt("CounterUnlockLevel", 0);
    // With no counter bought there is nothing to average, and the result is 0 instead of a
    // division by zero.
    EXPECT_FLOAT_EQ(CounterManager::GetAvg(), 0);
    EXPECT_FALSE(CounterManager::CanCreateNpc());
    Save().SetInt("CounterUnlockLevel", 1);
    EXPECT_TRUE(CounterManager::CanCreateNpc());
}

TEST_F(Counters, BrowsingWrapsAroundTheBoughtCounters) {
    struct Case {
        int level;
        CounterID from;
        bool left;
        CounterID to;
    };
    // The last case wraps from 2 to 1 at level 2, which shows that browsing turns at the bought
    // level, not at the last counter in the game.
    const Case cases[] = {
        {3, C1, true, CounterID::Counter_3},
        {3, CounterID::Counter_3, false, C1},
        {3, C2, true, C1},
        {3, C2, false, CounterID::Counter_3},
        {2, C2, false, C1},
    };
    for (const Case& c : cases) {
        auto run = Run();
        test::Journal moves;
        test::CameraStandIn camera(moves);
        test::PanelStandIn panel(moves);
        Save().SetInt("CounterUnlockLevel", c.level);
        CounterManager& counters = CounterManager::Instance();
        counters.SetCounter(c.from);
        c.left ? counters.LeftClick() : counters.RightClick();
        EXPECT_EQ(counters.CurCounter(), c.to);
        // Counter ids start at 20001 and the camera index at 0, so id 20003 becomes index 2.
        std::string index = std::to_string(static_cast<int>(c.to) - 20001);
        EXPECT_EQ(moves, test::Journal{"move 架子区 " + index});
        // The current counter changes at the click, but touch goes off and the panel opens only
        // when the camera arrives.
        camera.Arrive();
        EXPECT_EQ(moves, (test::Journal{"move 架子区 " + index, "touch off",
                                        "panel " + std::string(EnumName(c.to))}));
    }
}

TEST_F(Counters, BrowsingWithOneCounterOnlyTips) {
    auto run = Run();
    test::CameraStandIn camera(journal);
    CounterManager& counters = CounterManager::Instance();
    EXPECT_EQ(counters.CurCounter(), CounterID::None);
    counters.SetCounter(C1);
    counters.LeftClick();
    EXPECT_EQ(TipsManager::Instance().message(), "只有一个架子还不能左移");
    counters.RightClick();
    EXPECT_EQ(TipsManager::Instance().message(), "只有一个架子还不能右移");
    // A refused move must not start the camera.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(counters.CurCounter(), C1);
}

TEST_F(Counters, ResearchSeesCountersAndFoodStoresAsBuildings) {
    auto run = Run();
    DataManager::Instance().SetMoney(1000);
    auto counter = FindMapData(static_cast<int>(MapDataKind::Counter), "Counter_2");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->ObjId(), "Counter_2");
    EXPECT_FALSE(counter->IsUnlock());
    EXPECT_EQ(counter->CurLevel(), 0);
    EXPECT_DOUBLE_EQ(counter->CurPrice(), 250);
    counter->DoLevelUp();
    // The same object now reports the purchase, so it reads the current state instead of a copy
    // taken when it was found.
    EXPECT_TRUE(counter->IsUnlock());
    auto food = FindMapData(static_cast<int>(MapDataKind::Food), "Food_3");
    ASSERT_TRUE(food);
    EXPECT_FALSE(food->IsUnlock());
    EXPECT_DOUBLE_EQ(food->CurPrice(), 2400);
    // An unknown ID gives an empty result, which callers have to test before use.
    EXPECT_FALSE(FindMapData(static_cast<int>(MapDataKind::Food), "Food_9"));
}

}  // namespace
}  // namespace Mirvane
