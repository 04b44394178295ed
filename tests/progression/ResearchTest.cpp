/*
 * Checks timed research from start to finish, and the levelled research records with their prices
 * and buffs. The fixture only writes the tables and sets the clock; each test starts its own run,
 * so it can prepare the save first or restart the game over the same save. Starting an item stores
 * its start date, the time left is worked out from the wall clock, and a frame of the run
 * completes an item whose time is up. Stepping frames does not move the wall clock, so tests
 * advance the clock first and then step.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/DataManager.h"
#include "core/Save.h"
#include "platform/base/Log.h"
#include "progression/MapData.h"
#include "progression/ResearchItemRecord.h"
#include "progression/ResearchManager.h"
#include "progression/ResearchPanels.h"
#include "progression/ResearchRecord.h"
#include "progression/ResearchValues.h"
#include "support/RulesWorld.h"

namespace Mirvane {
namespace {

// The second item's Condition asks for level 1 of the first, which the condition test relies on.
// The third has no condition and a long duration, which leaves room for the clock tests.
constexpr const char* kItems = R"([
    {"ID": "柜台1研究新刮刮乐1", "StudyID": 1, "Price": 0, "Duration": 10, "Value": 1},
    {"ID": "柜台1研究新刮刮乐2", "StudyID": 1, "Price": 300, "Duration": 120, "Value": 1,
     "Condition": [{"Type": 5, "ID": "柜台1研究新刮刮乐1", "Target": 1}]},
    {"ID": "柜台1增加柜台收益1", "StudyID": 1, "Price": 50, "Duration": 600, "Value": 12.5}])";

// A price is UpgradePrice times AddMultiple to the power of the level, and a buff is Value times
// the level: the first record at level 2 costs 100 * 1.5 * 1.5 = 225, and at level 3 its buff is 2
// * 3 = 6.
constexpr const char* kLevels = R"([
    {"ID": "货柜1", "UpgradePrice": 100, "AddMultiple": 1.5, "MaxLevel": 3, "Value": 2},
    {"ID": "双倍时间", "UpgradePrice": 7, "AddMultiple": 2, "MaxLevel": 3, "Value": 1.5,
     "IsEpic": true},
    {"ID": "研究花费", "UpgradePrice": 1000, "AddMultiple": 1.1, "MaxLevel": 10, "Value": 10}])";

struct Research : test::RulesWorld {
    void SetUp() override {
        wall->Set(test::LocalTime(2024, 1, 2, 6, 0, 0));
        data.Write("ResearchItem", kItems);
        data.Write("Research", kLevels);
    }
    // Returns the table's own entry rather than a copy, which lets tests compare addresses with
    // what the manager hands out. It needs a live run and an id from kItems, since the lookup is
    // dereferenced unchecked.
    static const ResearchItemData& Item(std::string_view id) {
        return *DataManager::Instance().GetResearchItemData(id);
    }
    static const ResearchData& Level(ResearchID id) {
        return *DataManager::Instance().GetResearchData(id);
    }
};

// The paid cases sit one below and exactly at the price of 300. The second item starts here with
// its prerequisite still at level 0, so StartResearch itself does not enforce an item's Condition.
TEST_F(Research, StartingChargesThePriceOnceItStarts) {
    struct Case {
        const char* item;
        double money;
        ResearchStart outcome;
        double moneyAfter;
    };
    const Case cases[] = {
        {"柜台1研究新刮刮乐1", 0, ResearchStart::Started, 0},  // the tutorial's item is free
        {"柜台1研究新刮刮乐2", 299, ResearchStart::NotEnoughMoney, 299},
        {"柜台1研究新刮刮乐2", 300, ResearchStart::Started, 0},
    };
    for (const auto& c : cases) {
        // Wipes the save before the run is built, otherwise the item started by the previous case
        // would still be running and block this one.
        saveStore->DeleteAll();
        auto run = Run();
        DataManager::Instance().SetMoney(c.money);
        ResearchItemRecord item(Item(c.item));
        EXPECT_EQ(ResearchManager::Instance().StartResearch(item.data()), c.outcome) << c.item;
        EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), c.moneyAfter) << c.item;
        bool started = c.outcome == ResearchStart::Started;
        // The record was made before the start and still reports it, so it reads the saved state
        // on each query.
        EXPECT_EQ(item.InBuilding(), started) << c.item;
        EXPECT_EQ(ResearchManager::Instance().GetItemCount(), started ? 1 : 0) << c.item;
    }
}

TEST_F(Research, OnlyOneItemRunsAtATime) {
    auto run = Run();
    ResearchManager& research = ResearchManager::Instance();
    ASSERT_EQ(research.StartResearch(Item("柜台1增加柜台收益1")), ResearchStart::Started);
    // This item costs nothing, so the refusal can only come from the one already running.
    EXPECT_EQ(research.StartResearch(Item("柜台1研究新刮刮乐1")), ResearchStart::Busy);
    EXPECT_FALSE(ResearchItemRecord(Item("柜台1研究新刮刮乐1")).InBuilding());
    EXPECT_EQ(research.GetShortestItem(), &Item("柜台1增加柜台收益1"));  // the busy panel shows it
    // A new game holds 200 money, of which the first start took 50.
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 150);
}

TEST_F(Research, TheStartIsStoredAsALocalOleDate) {
    auto run = Run();
    ResearchManager::Instance().StartResearch(Item("柜台1增加柜台收益1"));
    // 2024-01-02 06:00 local is 45293 days and a quarter after 1899-12-30.
    EXPECT_EQ(GameDataManager::Instance().GetString("BuildDate柜台1增加柜台收益1"), "45293.25");
    // Elapsed time is cut to whole seconds, so 90.5 counts as 90. The half second also keeps the
    // result away from a second's edge, where rounding in the stored day fraction could tip it.
    wall->Advance(90.5);
    EXPECT_EQ(ResearchItemRecord(Item("柜台1增加柜台收益1")).RemainingTime(), 600 - 90);
}

TEST_F(Research, AClockDecadesOffNeitherOverflowsNorLosesTheStart) {
    // A start eighty years back is within a century: it is kept, and the time left (minus
    // 2.5 billion seconds) is held within an int instead of overflowing. A start eighty years
    // ahead of the clock counts from now, like any start in the future.
    struct Case {
        const char* what;
        double clockYears;
        int remaining;
    };
    const Case cases[] = {
        {"clock 80 years ahead", 80, std::numeric_limits<int>::min()},
        {"clock 80 years back", -80, 600},
    };
    // Eighty years are 80 * 365.25 * 86400 = 2,524,608,000 seconds, beyond the int limit of
    // 2,147,483,647, so the clock ahead gives the lowest int. No frame is stepped, so this tests
    // the record's own arithmetic and not the completion.
    for (const auto& c : cases) {
        auto run = Run();
        ResearchManager::Instance().StartResearch(Item("柜台1增加柜台收益1"));
        wall->Advance(c.clockYears * 365.25 * 86400);
        // Opened after the start, so it covers just the reading of the stored date, which must be
        // accepted without a warning.
        sw::LogCapture log;
        EXPECT_EQ(ResearchItemRecord(Item("柜台1增加柜台收益1")).RemainingTime(), c.remaining)
            << c.what;
        EXPECT_EQ(log.Count(sw::LogLevel::Warning), 0u) << c.what;
        // Undoes the jump so that the next case starts from the same date; the save is then wiped
        // to free the research slot.
        wall->Advance(-c.clockYears * 365.25 * 86400);
        saveStore->DeleteAll();
    }
}

TEST_F(Research, AnItemFinishesOnTheFrameItsTimeIsUp) {
    auto run = Run();
    const ResearchItemData& income = Item("柜台1增加柜台收益1");
    ResearchManager::Instance().StartResearch(income);
    test::EventLog itemUI(EventID::RefreshResearchItemUI), dataUI(EventID::RefreshDataUI);
    // 599.5 s count as 599, leaving one second, so the following frame must not complete the item.
    // The step of one second changes nothing by itself.
    wall->Advance(599.5);
    run->StepSeconds(1);
    EXPECT_EQ(ResearchItemRecord(income).Level(), 0);
    EXPECT_FLOAT_EQ(ResearchValue(ResearchItemID::柜台1增加柜台收益1), 0);
    // Now 600.5 s have passed, which counts as 600 and leaves zero: zero already finishes the
    // item.
    wall->Advance(1);
    run->StepSeconds(1);
    ResearchItemRecord record(income);
    EXPECT_EQ(record.Level(), 1);
    EXPECT_FALSE(record.InBuilding());
    EXPECT_EQ(ResearchManager::Instance().GetItemCount(), 0);
    ASSERT_EQ(itemUI.sent.size(), 1u);
    EXPECT_EQ(itemUI.sent[0][0].As<std::string>(), "柜台1增加柜台收益1");
    EXPECT_EQ(dataUI.sent.size(), 1u);
    EXPECT_FLOAT_EQ(ResearchValue(ResearchItemID::柜台1增加柜台收益1), 12.5f);
}

// Each block is one session. Leaving it destroys the run while the save and the wall clock carry
// on, which is how the game being closed is played out.
TEST_F(Research, ResearchGoesOnWhileTheGameIsClosed) {
    {
        auto run = Run();
        DataManager::Instance().SetMoney(1000);
        ResearchManager::Instance().StartResearch(Item("柜台1研究新刮刮乐2"));
    }
    wall->Advance(50.5);
    {
        auto run = Run();
        ResearchManager& research = ResearchManager::Instance();
        EXPECT_EQ(research.GetItemCount(), 1);  // tracked again at start-up
        // 50.5 s away count as 50, and 120 - 50 = 70.
        EXPECT_EQ(ResearchItemRecord(Item("柜台1研究新刮刮乐2")).RemainingTime(), 70);
        run->StepSeconds(1);
        EXPECT_EQ(research.GetItemCount(), 1);
    }
    wall->Advance(100);
    {
        auto run = Run();
        // The logs open after the run is built, so the single events expected below show that
        // completion happens in the first frame and not during start-up.
        test::EventLog itemUI(EventID::RefreshResearchItemUI), dataUI(EventID::RefreshDataUI);
        ResearchManager& research = ResearchManager::Instance();
        run->StepSeconds(0.5);  // the first frame
        EXPECT_EQ(ResearchItemRecord(Item("柜台1研究新刮刮乐2")).Level(), 1);
        EXPECT_EQ(research.GetItemCount(), 0);
        EXPECT_EQ(itemUI.sent.size(), 1u);
        EXPECT_EQ(dataUI.sent.size(), 1u);
        // The finished item has freed the only research slot, and the 700 money left covers the
        // price of 50.
        EXPECT_EQ(research.StartResearch(Item("柜台1增加柜台收益1")), ResearchStart::Started);
    }
}

// The cost is the seconds left divided by 60, rounded up: after 59.5 s, counted as 59, 61 are left
// and cost 2; a second later 60 are left and cost 1. The item with Price 0 costs nothing although
// its 10 s have not passed.
TEST_F(Research, FinishingEarlyCostsADiamondPerStartedMinute) {
    struct Case {
        const char* item;
        double elapsed;
        double diamonds;
    };
    const Case cases[] = {
        {"柜台1研究新刮刮乐2", 59.5, 2},  // 61 s left
        {"柜台1研究新刮刮乐2", 60.5, 1},  // 60 s left
        {"柜台1研究新刮刮乐2", 119.5, 1}, {"柜台1研究新刮刮乐2", 0, 2},
        {"柜台1研究新刮刮乐1", 0, 0},  // the tutorial's item finishes free
    };
    for (const auto& c : cases) {
        saveStore->DeleteAll();
        auto run = Run();
        DataManager::Instance().SetMoney(1000);
        const ResearchItemData& item = Item(c.item);
        ResearchManager& research = ResearchManager::Instance();
        research.StartResearch(item);
        wall->Advance(c.elapsed);
        test::EventLog dataUI(EventID::RefreshDataUI);
        research.CompleteByDiamond(item);
        // A new game holds 3 diamonds, enough for the dearest case here.
        EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 3 - c.diamonds) << c.elapsed;
        EXPECT_EQ(ResearchItemRecord(item).Level(), 1);
        EXPECT_FALSE(ResearchItemRecord(item).InBuilding());
        EXPECT_EQ(research.GetItemCount(), 0);
        EXPECT_FALSE(dataUI.sent.empty());
    }
}

// The clock rule: research never runs backwards, and a clock set back makes it run on from the
// moment it was seen, not stall for as long as the clock went back.
TEST_F(Research, AClockSetBackOrForwardNeverRunsResearchBackwards) {
    struct Case {
        const char* name;
        double jump;    // seconds the clock moves, 100 s into a 600 s item
        int remaining;  // seconds left in the frame after
        double diamonds;
    };
    const Case cases[] = {
        {"back a day", -86400, 600, 10},  // from now on, as if started now
        {"back a year", -86400.0 * 365, 600, 10},
        {"back less than it ran", -40, 540, 9},  // the start is still in the past
        {"forward an hour", 3600, -3100, 0},     // done in that frame
    };
    for (const Case& c : cases) {
        saveStore->DeleteAll();
        // Each case leaves the clock somewhere else, so it is set afresh before the run starts.
        wall->Set(test::LocalTime(2024, 1, 2, 6, 0, 0));
        auto run = Run();
        DataManager::Instance().SetMoney(1000);
        const ResearchItemData& item = Item("柜台1增加柜台收益1");
        ResearchManager& research = ResearchManager::Instance();
        ASSERT_EQ(research.StartResearch(item), ResearchStart::Started);
        wall->Advance(100);
        // Lets the run see the clock at 100 s before the jump, so the next frame meets a clock
        // that really moved.
        run->StepSeconds(0.5);  // one frame
        wall->Advance(c.jump);
        run->StepSeconds(0.5);  // one frame
        ResearchItemRecord record(item);
        // Only the sign matters for the forward jump: 100 + 3600 s have passed, the frame has
        // completed the item, and nothing is left to count down.
        if (c.remaining <= 0) {
            EXPECT_EQ(record.Level(), 1) << c.name;
            continue;
        }
        EXPECT_EQ(record.RemainingTime(), c.remaining) << c.name;
        EXPECT_EQ(record.Level(), 0) << c.name;
        // It stays on course: the time left runs down with the clock from here.
        wall->Advance(c.remaining - 0.5);
        // In the cases that get here 599.5 s have now passed since the effective start, counted as
        // 599, so one second is left. Had the frame after the jump not pinned the new start, the
        // time left would still read 600.
        run->StepSeconds(0.5);  // one frame
        EXPECT_EQ(record.Level(), 0) << c.name;
        EXPECT_EQ(record.RemainingTime(), 1) << c.name;
        double before = DataManager::Instance().Diamond();
        // The clock goes back again, but not to before the effective start, so no new start is
        // taken. The price is that of the time left after the jump: 600 s cost 10 diamonds, 540 s
        // cost 9.
        wall->Advance(-(c.remaining - 0.5));  // back to where it was after the jump
        run->StepSeconds(0.5);                // one frame
        research.CompleteByDiamond(item);
        EXPECT_DOUBLE_EQ(before - DataManager::Instance().Diamond(), c.diamonds) << c.name;
    }
}

// Counters come from another part of the game; a stand-in registers here.
struct CounterStandIn final : IMapData {
    std::string ObjId() const override { return "Counter_1"; }
    bool IsUnlock() const override { return true; }
    int CurLevel() const override { return 2; }
    double CurPrice() const override { return 0; }
    void DoLevelUp() override {}
};

TEST_F(Research, ConditionsAreAchievedByType) {
    // The factory gives the caller ownership of a new object, and answers null for an id it does
    // not know. That null makes a condition fail even with a target of 0.
    RegisterMapData(MapDataKind::Counter, [](std::string_view id) -> std::unique_ptr<IMapData> {
        if (id != "Counter_1")
            return nullptr;
        return std::make_unique<CounterStandIn>();
    });
    auto run = Run();
    struct Case {
        ConditionData condition;
        bool achieved;
    };
    // A target is met when the level is at least as high, so an existing research at level 0 meets
    // a target of 0, while an unknown one does not.
    const Case cases[] = {
        {{1, "Counter_1", 2}, true},
        {{1, "Counter_1", 3}, false},
        {{1, "Counter_9", 0}, false},  // no such building
        {{3, "Food_1", 0}, false},     // nothing serves food stores here
        {{5, "柜台1研究新刮刮乐1", 1}, false},
        {{5, "柜台1研究新刮刮乐1", 0}, true},
        {{5, "没有的研究", 0}, false},
        {{0, "Counter_1", 0}, false},  // other types never are
        {{4, "Counter_1", 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAchive(c.condition), c.achieved)
            << c.condition.Type << " " << c.condition.ID << " " << c.condition.Target;
    EXPECT_TRUE(ResearchItemRecord(Item("柜台1研究新刮刮乐1")).IsConditionMet());  // none
    ResearchItemRecord gated(Item("柜台1研究新刮刮乐2"));
    EXPECT_FALSE(gated.IsConditionMet());
    // Raises the level directly, without a start or any waiting. The gated record, made earlier,
    // sees it at once because it checks its condition anew on each call.
    ResearchItemRecord(Item("柜台1研究新刮刮乐1")).DoLevelUp();
    EXPECT_TRUE(gated.IsConditionMet());
    // Takes the factory out again so that later tests do not find this counter.
    RegisterMapData(MapDataKind::Counter, nullptr);
}

TEST_F(Research, LevelRecordPricesAndBuffs) {
    auto run = Run();
    ResearchRecord cabinet(Level(ResearchID::货柜1)), doubleTime(Level(ResearchID::双倍时间)),
        cost(Level(ResearchID::研究花费));
    struct Case {
        int cabinet, doubleTime, cost;
        int cabinetPrice, doubleTimePrice, costPrice;
    };
    const Case cases[] = {
        {0, 0, 0, 100, 7, 1000},
        {2, 1, 0, 225, 14, 1000},
        // 20 % off money prices; the epic record's diamond price is not discounted.
        {2, 1, 2, 180, 14, 968},
    };
    for (const auto& c : cases) {
        cabinet.SetLevel(c.cabinet);
        doubleTime.SetLevel(c.doubleTime);
        // All three levels are set before any price is read, because this record's level lowers
        // the others' money prices and its own: at level 2 it takes 2 * 10 percent off, so 1000 *
        // 1.1 * 1.1 = 1210 becomes 968, and 225 becomes 180.
        cost.SetLevel(c.cost);
        EXPECT_EQ(cabinet.CurPrice(), c.cabinetPrice);
        EXPECT_EQ(doubleTime.CurPrice(), c.doubleTimePrice);
        EXPECT_EQ(cost.CurPrice(), c.costPrice);
    }
    EXPECT_FLOAT_EQ(doubleTime.CurBuffValue(), 1.5f);
    test::EventLog refresh(EventID::RefreshResearchUI);
    // The last case left the cabinet at level 2, so this single upgrade reaches its maximum of 3.
    cabinet.UpgradeLevel();
    EXPECT_EQ(cabinet.GetLevel(), 3);
    EXPECT_TRUE(cabinet.IsMaxLevel());
    EXPECT_FLOAT_EQ(cabinet.CurBuffValue(), 6);
    EXPECT_EQ(refresh.sent.size(), 1u);
}

struct PanelsStandIn final : ResearchPanels {
    std::vector<std::string> opened;
    void OpenResearch(std::string_view topic, std::string_view item) override {
        // Copies both views into a string, since the text they point at need not outlive the call.
        opened.push_back(std::string(topic) + "/" + std::string(item));
    }
};

TEST_F(Research, UnlockClicksOpenTheTopicAtTheItem) {
    auto run = Run();
    sw::LogCapture log;
    // With no panels registered the click ends in a warning, and it is not kept for later: the
    // list checked below holds just the two clicks that follow.
    ResearchManager::Instance().OnUnlockClick("柜台1", "柜台1研究新刮刮乐2");
    EXPECT_TRUE(log.Contains(sw::LogLevel::Warning, "研究面板尚未接入"));
    PanelsStandIn panels;
    ResearchPanelsSlot::Instance().served = &panels;
    ResearchManager::Instance().OnUnlockClick("柜台1", "柜台1研究新刮刮乐2");
    ResearchManager::Instance().OnUnlockClick("柜台1", "没有的研究");
    // An unknown item still opens its topic, with an empty item id, which leaves nothing after the
    // slash.
    EXPECT_EQ(panels.opened, (std::vector<std::string>{"柜台1/柜台1研究新刮刮乐2", "柜台1/"}));
    // The slot points at a local object, so it must be emptied before the test returns.
    ResearchPanelsSlot::Instance().served = nullptr;
}

}  // namespace
}  // namespace Mirvane
