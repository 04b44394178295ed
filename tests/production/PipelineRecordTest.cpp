/*
 * Checks the rules of a single production line: which line can be bought, what an order costs, how
 * a batch gets from the making list to the shelf, and how sales draw winners. Apart from the index
 * check, each test starts a run, acts through PipelineRecord and reads the result back from the
 * record, the save, the wallet or the events sent. Several tests write save keys by hand, joined
 * from a prefix, the line and sometimes the card kind, so these strings must stay in step with the
 * keys PipelineRecord reads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/TimeTool.h"
#include "core/TipsManager.h"
#include "platform/base/Random.h"
#include "production/ProductionFixture.h"

namespace Mirvane {
namespace {

using test::P1;
using test::P2;
using test::S1;
using test::S2;
using test::S3;
using Lines = test::Production;

// Every array of per-line state is indexed through this one mapping.
TEST(LineIndex, RunsFromZeroForPipeline_1ToTheLastLineAndBack) {
    EXPECT_EQ(GetIndex(PipelineID::Pipeline_1), 0);
    EXPECT_EQ(GetIndex(PipelineID::Pipeline_6), kLineCount - 1);
    for (int i = 0; i < kLineCount; ++i) {
        EXPECT_EQ(GetIndex(GetP_ID(i)), i);
        // Indexes count from 0 and NumberID from 1, so index 0 is number 1.
        EXPECT_EQ(GetP_ID(i), N_ID2P_ID(static_cast<NumberID>(i + 1)));
        EXPECT_TRUE(IsLine(GetP_ID(i)));
    }
    // One past the end can still be converted, so it is IsLine that tells a real line from the
    // result.
    EXPECT_FALSE(IsLine(GetP_ID(kLineCount)));
}

TEST_F(Lines, OnlyTheNextLineCanBeBought) {
    auto run = Run();
    test::FloorStandIn floor(journal);
    AudioManager::Instance().SetBackend(std::make_unique<test::SoundLog>(journal));
    EXPECT_TRUE(Line(P1).IsUnLock());
    EXPECT_FALSE(Line(P1).CanUnlock());
    EXPECT_TRUE(Line(P2).CanUnlock());
    EXPECT_FALSE(Line(P2).IsUnLock());
    EXPECT_FALSE(Line(PipelineID::Pipeline_3).CanUnlock());

    // Skipping ahead leaves only a message: the level stays 1 and the opening 200 is untouched.
    // The journal is compared whole further down, so this attempt must not play a sound or an
    // effect either.
    Line(PipelineID::Pipeline_3).UnLock();
    EXPECT_EQ(TipsManager::Instance().message(), "不能越级解锁");
    EXPECT_EQ(PipelineRecord::GetPipelineLevel(), 1);
    EXPECT_DOUBLE_EQ(Money(), 200);

    DataManager::Instance().SetMoney(1000);
    test::EventLog unlocked(EventID::UnLockDevice), paper(EventID::Paper);
    Line(P2).UnLock();
    EXPECT_EQ(PipelineRecord::GetPipelineLevel(), 2);
    EXPECT_DOUBLE_EQ(Money(), 600);
    EXPECT_EQ(journal, (test::Journal{"sound YX_Unlock", "particle Pipeline_2_Unlock"}));
    ASSERT_EQ(unlocked.sent.size(), 1u);
    EXPECT_EQ(unlocked.sent[0][0].As<LayerID>(), LayerID::流水线区);
    EXPECT_EQ(unlocked.sent[0][1].As<int>(), 2);
    EXPECT_EQ(paper.sent.size(), 1u);
    EXPECT_TRUE(Line(PipelineID::Pipeline_3).CanUnlock());
}

// IsJustUnlock uses up its answer: the first call on the newest line returns true and the next
// returns false, so it must not be called just to look. The answer is kept in the save, which the
// second run shares with the first.
TEST_F(Lines, TheAppearAnimationPlaysOnceForTheNewestLine) {
    {
        auto run = Run();
        GameDataManager::Instance().SetInt("PipelineUnlockLevel", 2);
        EXPECT_FALSE(Line(P1).IsJustUnlock());  // not the newest
        PipelineRecord line = Line(P2);
        EXPECT_TRUE(line.IsJustUnlock());
        EXPECT_FALSE(line.IsJustUnlock());
    }
    auto run = Run();
    EXPECT_FALSE(Line(P2).IsJustUnlock());  // not again after a restart
    EXPECT_FALSE(Line(PipelineID::Pipeline_3).IsJustUnlock());
}

// The level is 1 plus the number of researched slots. Slots 1 and 3 without slot 2 give 3, so it
// is a count and not the highest slot number.
TEST_F(Lines, TheLevelCountsResearchedQueueSlots) {
    auto run = Run();
    EXPECT_EQ(Line(P1).GetLevel(), 1);
    Research("流水线1排队框1");
    Research("流水线1排队框3");
    EXPECT_EQ(Line(P1).GetLevel(), 3);
}

TEST_F(Lines, OrdersAreChargedUnlessFreeOrResumed) {
    // The price is how much the wallet drops, and remaining is what is still to be made once the
    // order is placed.
    struct Order {
        ScratchcardID kind;
        int count;
        double price;
        int remaining;
    };
    // The two flags are written to the save before the orders, and firstUsedAfter is the
    // FirstCreate flag expected after them. An order during the tutorial costs 0.6 x 50 x 5 = 150
    // and leaves the flag false, so the free order is still to come.
    struct Case {
        const char* what;
        bool tutorialDone;
        bool firstUsed;
        std::vector<Order> orders;
        bool firstUsedAfter;
    };
    const Case cases[] = {
        // trunc(0.6 x 50 x 10) = 300 for the second; the first after the tutorial is free.
        {"first after the tutorial", true, false, {{S1, 50, 0, 50}, {S2, 50, 300, 50}}, true},
        {"during the tutorial", false, false, {{S1, 50, 150, 50}}, false},
        {"count 0: default size, no price", true, true, {{S2, 0, 0, 100}}, true},
        // Resuming keeps what was paid; the new count is what is left.
        {"resumed", true, true, {{S1, 100, 300, 100}, {S1, 40, 0, 40}}, true},
    };
    for (const auto& c : cases) {
        // The store outlives each run, so it is emptied before the next one starts; otherwise
        // orders and flags of the previous case would carry over.
        saveStore->DeleteAll();
        auto run = Run();
        GameDataManager& save = GameDataManager::Instance();
        save.SetBool("FinishGuidance", c.tutorialDone);
        save.SetBool("FirstCreate", c.firstUsed);
        DataManager::Instance().SetMoney(10000);
        for (const Order& o : c.orders) {
            double before = Money();
            // Moving the clock before each order shows that a resumed order gets a new begin time:
            // the time of the first order would no longer match.
            wall->Advance(7);
            Line(P1).BeginMakeScratchcard(o.kind, o.count);
            EXPECT_DOUBLE_EQ(before - Money(), o.price) << c.what;
            EXPECT_EQ(Line(P1).RemainMakeCount(o.kind), o.remaining) << c.what;
            EXPECT_TRUE(Line(P1).IsMakeScratchcard(o.kind)) << c.what;
            EXPECT_DOUBLE_EQ(Line(P1).GetBeginMakeTime(o.kind),
                             TimeTool::NowTime2Double(run->world().time()))
                << c.what;
        }
        EXPECT_EQ(save.GetBool("FirstCreate"), c.firstUsedAfter) << c.what;
    }
}

TEST_F(Lines, AnOrderRunsFromTheListToTheShelf) {
    auto run = Run();
    PastTutorial();
    PipelineRecord line = Line(P1);
    line.BeginMakeScratchcard(S2, 50);
    line.BeginMakeScratchcard(S1, 30);
    // The list keeps the order of placing, not of the kind numbers.
    EXPECT_EQ(line.CardMakeing().cardMakeking,
              (std::vector<std::string>{"Scratchcard_2", "Scratchcard_1"}));
    test::EventLog made(EventID::MakeScratchcard);
    // AddScratchcard returns what is left to make: 50 - 20 = 30. The next 45 are cut to those 30,
    // so the stock ends at 50 and not 65.
    EXPECT_EQ(line.AddScratchcard(20, S2), 30);
    EXPECT_EQ(line.AddScratchcard(45, S2), 0);  // never more than was ordered
    EXPECT_EQ(line.ScratchcardCount(S2), 50);
    ASSERT_EQ(made.sent.size(), 2u);
    EXPECT_EQ(made.sent[1][0].As<MakeID>(), MakeID::Making);
    EXPECT_EQ(made.sent[1][1].As<PipelineID>(), P1);

    // Finishing moves the kind from the making list to the waiting list, where an entry is the
    // line and the kind joined by an ampersand. The stock exists by now but cannot be bought until
    // Put.
    line.FinishScratchcard(S2);
    EXPECT_EQ(line.CardMakeing().cardMakeking, (std::vector<std::string>{"Scratchcard_1"}));
    EXPECT_EQ(line.GetNeedPut().needPut, (std::vector<std::string>{"Pipeline_1&Scratchcard_2"}));
    EXPECT_FALSE(line.IsMakeScratchcard(S2));
    EXPECT_FALSE(line.CanBuyScratchcard(S2));  // not on the shelf yet

    line.Put(S2, P1);
    EXPECT_TRUE(line.GetNeedPut().needPut.empty());
    EXPECT_TRUE(line.CanBuyScratchcard(S2));
    EXPECT_EQ(made.sent.back()[0].As<MakeID>(), MakeID::Put);
    EXPECT_EQ(made.sent.back()[1].As<CounterID>(), CounterID::Counter_1);
    // Only kind 1 is listed, as its order is still open; kind 2 has left the line.
    EXPECT_EQ(line.GetOffLineCards().size(), 1u);
    EXPECT_EQ(line.GetOffLineCards()[0].s_ID, S1);
}

TEST_F(Lines, SalesNeverTakeMoreThanTheShelfHolds) {
    auto run = Run();
    PipelineRecord line = Line(P1);
    GameDataManager& save = GameDataManager::Instance();
    // Stock and shelf state are separate keys. With 4 in stock but no shelf flag, a sale returns 0
    // and sends no event.
    save.SetInt("MakeScratchcardCountPipeline_1Scratchcard_1", 4);
    test::EventLog made(EventID::MakeScratchcard);
    EXPECT_EQ(line.SellScratchcard(3, S1), 0);  // not on the shelf
    EXPECT_TRUE(made.sent.empty());

    save.SetBool("GetPutPipeline_1Scratchcard_1", true);
    // The return value is the number really sold: 10 asked, 4 in stock, 4 sold.
    EXPECT_EQ(line.SellScratchcard(10, S1), 4);
    EXPECT_EQ(line.ScratchcardCount(S1), 0);
    ASSERT_GE(made.sent.size(), 1u);
    EXPECT_EQ(made.sent[0][0].As<MakeID>(), MakeID::Sell);
    EXPECT_FALSE(line.IsPut(S1));  // sold out: off the shelf until the next delivery
    EXPECT_TRUE(save.GetBool("CardSellOut"));
}

// Odds of 0.2 make a cycle of five sales. Each call counts one sale, and the same line state runs
// on through all three seeds, so every cycle has to close cleanly for the next to start at five.
TEST_F(Lines, EveryCycleOfFiveSalesHasExactlyOneWinner) {
    auto run = Run();
    PipelineRecord line = Line(P1);
    int forcedCycles = 0;
    for (uint64_t seed : {1u, 7u, 2024u}) {
        sw::random::SeedAll(seed);
        for (int cycle = 0; cycle < 60; ++cycle) {
            std::vector<bool> wins;
            for (int sale = 0; sale < 5; ++sale)
                wins.push_back(line.IsWinner(S1, 1));  // odds 0.2
            EXPECT_EQ(std::count(wins.begin(), wins.end(), true), 1) << seed << " " << cycle;
            // Since a cycle has one winner, the fifth sale wins only if the first four did not.
            if (wins[4])
                ++forcedCycles;
        }
    }
    // With a fifth chance per card, many cycles have no random winner in their first four
    // sales; the fifth then wins.
    EXPECT_GT(forcedCycles, 20);
    // Four misses in a row have a chance of 0.8^4, about 0.41, so around 74 of the 180 cycles are
    // expected; the bounds are wide enough not to depend on the seeds.
    EXPECT_LT(forcedCycles, 150);
}

TEST_F(Lines, OvershootCountsIntoTheNextCycle) {
    auto run = Run();
    PipelineRecord line = Line(P1);
    EXPECT_EQ(line.GetWinnerCount(S1), 5);
    line.WinerScratchcard(S1);  // this cycle's winner is already out
    // The count is the sales left in the cycle: 5 - 3 = 2. The next 4 go two past the end, and 5 -
    // 2 = 3 are left in the new cycle, whose winner mark starts cleared.
    EXPECT_FALSE(line.IsWinner(S1, 3));
    EXPECT_EQ(line.GetWinnerCount(S1), 2);
    EXPECT_FALSE(line.IsWinner(S1, 4));  // closes the cycle two cards over
    EXPECT_EQ(line.GetWinnerCount(S1), 3);
    EXPECT_FALSE(line.IsHasWinerScratchcard(S1));
    line.WinerScratchcard(S1);
    EXPECT_FALSE(line.IsWinner(S1, 2));
    EXPECT_FALSE(line.IsWinner(S1, 0));  // nothing sold, nothing counted
    EXPECT_EQ(line.GetWinnerCount(S1), 1);
    EXPECT_TRUE(line.IsHasWinerScratchcard(S1));
    // A cycle closed with no winner drawn wins on the closing sale.
    line.ResetWinnerCount(S1);
    // Four counted sales leave 5 - 4 = 1, so a single sale closes the cycle.
    line.SellWinnerCount(S1, 4);
    EXPECT_TRUE(line.IsWinner(S1, 1));
}

TEST_F(Lines, ShelfStacksAreQuartersOfADefaultOrder) {
    auto run = Run();
    PipelineRecord line = Line(P1);
    GameDataManager& save = GameDataManager::Instance();
    // A default order is 100 cards, so a stack is 25. Any stock above zero shows stock / 25 + 1
    // stacks with the division rounded down: 24 gives 1, 25 gives 2, 130 gives 6.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {24, 1}, {25, 2}, {100, 5}, {130, 6}};
    save.SetBool("GetPutPipeline_1Scratchcard_1", true);
    for (auto [stock, stacks] : cases) {
        save.SetInt("MakeScratchcardCountPipeline_1Scratchcard_1", stock);
        EXPECT_EQ(line.GetRate(S1), stacks) << stock;
    }
    save.SetBool("GetPutPipeline_1Scratchcard_1", false);
    EXPECT_EQ(line.GetRate(S1), 0);  // not on the shelf
}

TEST_F(Lines, UnreadableListsReadAsEmpty) {
    auto run = Run();
    GameDataManager& save = GameDataManager::Instance();
    // The last text is valid JSON with a string where the list belongs, so the type has to be
    // checked as well as the syntax.
    for (const char* text : {"", "not json", R"({"cardMakeking": "x"})"}) {
        save.SetString("GetCardMakePipeline_1", text);
        EXPECT_TRUE(Line(P1).CardMakeing().cardMakeking.empty()) << text;
    }
    save.SetString("GetNeedPutPipeline_1", R"({"needPut": ["Pipeline_1&Scratchcard_3"]})");
    EXPECT_EQ(Line(P1).GetNeedPut().needPut.size(), 1u);
}

}  // namespace
}  // namespace Mirvane
