// The customer flow's shared state: queues, winners, plans, bills and the office's cashiers.
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/LayerID.h"
#include "customers/CustomerFixture.h"
#include "production/ProductionIds.h"

namespace Mirvane::test {
namespace {

using Queues = std::vector<int>;

// Checks the state all customers share: queue lengths and tickets, reserved places, waiting
// winners, shopping plans, standing points, bills and the number of cashiers. Most tests set or
// read the manager's fields directly and call one method at a time; winners and office upgrades
// reach it as events. The helper here replaces all queue lengths at once, numbering queues from 0
// in list order. A queue keeps its length apart from its tickets, so a test that draws tickets has
// to set the length as well.
void SetQueues(NPCManager& m, const Queues& counts) {
    m.queueCount.clear();
    for (size_t k = 0; k < counts.size(); ++k)
        m.queueCount[static_cast<int>(k)] = counts[k];
}

TEST_F(Customers, TheShortestQueueWinsAndTiesKeepTheLowerIndex) {
    struct Case {
        Queues counts;
        int shortest;
        bool canQueue;
    };
    // When all queues are full the shortest is still reported as 0, so that answer alone doesn't
    // mean there is room; CanQueue has to be asked as well.
    for (const Case& c :
         {Case{{2, 1, 1}, 1, true}, Case{{1, 1, 1}, 0, true}, Case{{3, 4, 2}, 2, true},
          Case{{5, 5, 4}, 2, true}, Case{{5, 5, 5}, 0, false}}) {
        SetQueues(Manager(), c.counts);
        EXPECT_EQ(Manager().GetQueueMinCounter(), c.shortest) << ::testing::PrintToString(c.counts);
        EXPECT_EQ(Manager().CanQueue(), c.canQueue) << ::testing::PrintToString(c.counts);
    }
    SetQueues(Manager(), {2, 1, 1});
    // Choosing and joining are one call: it returns queue 1 and has already raised its length from
    // 1 to 2.
    EXPECT_EQ(Manager().SetReachQueue(), 1);
    EXPECT_EQ(Manager().queueCount[1], 2);
}

TEST_F(Customers, AReservedPlaceHoldsBackNormalQueueingUntilItIsUsed) {
    SetQueues(Manager(), {0, 0});
    // One reservation is enough to turn normal customers away, even though both queues are empty.
    Manager().AddPriority();
    EXPECT_FALSE(Manager().CanQueue());
    // Not a plain question: a yes uses up the reservation, which is why the count is 0 on the next
    // line and normal queueing opens again.
    EXPECT_TRUE(Manager().CanPriorityQueue());
    EXPECT_EQ(Manager().priorityCount, 0);
    EXPECT_TRUE(Manager().CanQueue());
    SetQueues(Manager(), {5, 5});
    Manager().AddPriority();
    // With every queue full the answer is no, and the reservation is kept for a later try.
    EXPECT_FALSE(Manager().CanPriorityQueue());
    EXPECT_EQ(Manager().priorityCount, 1);
}

TEST_F(Customers, TicketsGivePlacesThatMoveUpAsTheHeadIsServed) {
    NPCManager& m = Manager();
    const int a = m.GetNumber(0);
    const int b = m.GetNumber(0);
    // Drawing tickets doesn't count anyone in, so the length is set by hand to match the two
    // tickets.
    m.queueCount[0] = 2;
    EXPECT_EQ(m.GetOrder(0, a), 0);
    EXPECT_EQ(m.GetOrder(0, b), 1);
    // The last argument is the place the customer holds now. The answer turns to yes once the
    // ticket's place is nearer than that: b stands at 1 and may not move until the head is served
    // and its place becomes 0.
    EXPECT_FALSE(m.CanNextPos(0, b, 1));
    m.ClaimPrize(0);
    EXPECT_EQ(m.queueCount[0], 1);
    EXPECT_EQ(m.GetOrder(0, b), 0);
    EXPECT_TRUE(m.CanNextPos(0, b, 1));
    // Points are named by queue, counted from 1, and place, counted from 0. Place 5 lies behind
    // the five places of a full queue and is where newcomers arrive.
    EXPECT_EQ(m.GetQueuePoint(0, b)->gameObject().name(), "排队_1_0");
    EXPECT_EQ(m.GetReachQueuePoint(0)->gameObject().name(), "排队_1_5");
}

TEST_F(Customers, WinnersComeInTurnLottoFirstOnePerCustomer) {
    EventManager& events = EventManager::Instance();
    // The result is dropped; the call is there so that the manager exists before the first event
    // goes out.
    Manager();
    events.Send(EventID::MakeScratchcard, {MakeID::Winer});
    events.Send(EventID::MakeScratchcard, {MakeID::Winer});
    events.Send(EventID::LottoStateChange, {true});  // the stage opening changes nothing
    EXPECT_FALSE(Manager().lottoWind);
    events.Send(EventID::LottoStateChange, {false});
    std::vector<WinID> arrivals;
    // Three wins are waiting, two cards and one lotto, so the fourth customer gets none. The lotto
    // win is handed out first although it came in last.
    for (int i = 0; i < 4; ++i) {
        NPC* npc = NewCustomer();
        ASSERT_NE(npc, nullptr);
        arrivals.push_back(npc->winID);
        EXPECT_EQ(npc->win, npc->winID != WinID::None);
        // The card object shows for every winner, the lotto one included.
        EXPECT_EQ(npc->card->activeSelf(), npc->win);
    }
    EXPECT_EQ(arrivals, (std::vector<WinID>{WinID::Lotto, WinID::Card, WinID::Card, WinID::None}));
}

TEST_F(Customers, TheBillIsFoodIncomePlusRaisedFacePricesAndIsPaidWhole) {
    Research("柜台2增加柜台收益1");
    EXPECT_FLOAT_EQ(NPCManager::GetFacePrice(
                        *DataManager::Instance().GetScratchcardData(ScratchcardID::Scratchcard_6)),
                    12);
    EXPECT_FLOAT_EQ(NPCManager::GetFacePrice(
                        *DataManager::Instance().GetScratchcardData(ScratchcardID::Scratchcard_1)),
                    5);
    Manager().queueCount[0] = 1;
    // Food income 5 plus 3 cards at the raised 12 makes 41. The entry with a count of 0 and the
    // one for None add nothing.
    const float bill = Manager().FinishQueue(0, {{ScratchcardID::Scratchcard_6, 3},
                                                 {ScratchcardID::Scratchcard_1, 0},
                                                 {ScratchcardID::None, 4}});
    EXPECT_FLOAT_EQ(bill, 41);
    EXPECT_EQ(Manager().queueCount[0], 0);
    EXPECT_EQ(Manager().queueHead[0], 1);

    NPC* npc = NewCustomer();
    const double before = Money();
    // The fraction is dropped before anything else, so the money added and the text shown agree on
    // 41.
    npc->ShowPay(41.7);
    EXPECT_DOUBLE_EQ(Money() - before, 41);
    EXPECT_EQ(npc->headTips()->PayText(), "+41");
}

TEST_F(Customers, ACustomerWithoutAHeadBubbleStillPaysOnce) {
    AIComponent* bare = world().CreateGameObject("Bare")->AddComponent<AIComponent>();
    bare->OnCreate("Bare");
    ASSERT_EQ(bare->headTips(), nullptr);
    const double before = Money();
    // With a bubble, showing the payment is what adds the money. Without one that step is missing,
    // so the agent must add the money itself, again in whole units.
    bare->ShowPay(41.7);
    EXPECT_DOUBLE_EQ(Money() - before, 41);
}

TEST_F(Customers, PlansHoldWhatIsOnSaleAndWhatFoodIsResearched) {
    EXPECT_TRUE(Manager().GetCounterIndexs().empty());
    NPC* npc = NewCustomer();
    // With nothing on sale the plan is empty, and such a customer is due to leave at once.
    EXPECT_TRUE(npc->IsExit());
    Buy("Scratchcard_6");
    Buy("Scratchcard_2");
    auto plan = Manager().GetCounterIndexs();
    // Sorted because the order of a plan isn't part of what is promised here, just its contents.
    std::sort(plan.begin(), plan.end());
    EXPECT_EQ(plan, (std::vector<int>{0, 1}));

    EXPECT_TRUE(Manager().GetFoodLock().empty());
    Research("新食品区1");
    Research("新食品区3");
    auto foods = Manager().GetFoodLock();
    std::sort(foods.begin(), foods.end());
    EXPECT_EQ(foods, (std::vector<int>{1, 3}));
    std::set<std::string> stops;
    for (PointNode* p : Manager().GetFoodPoints())
        stops.insert(p->gameObject().name());
    EXPECT_EQ(stops, (std::set<std::string>{"卷纸区交互点", "牛奶交互点"}));
}

TEST_F(Customers, StandingPointsAreHeldAndTheCounterFillsUp) {
    NPCManager& m = Manager();
    // Five of the six points. The counter isn't full until the sixth is held, and giving back any
    // one point reopens it.
    for (int p = 0; p < 5; ++p)
        m.WaitCounter(3, p);
    EXPECT_TRUE(m.IsWaitNpc(3, 4));
    EXPECT_FALSE(m.IsWaitNpc(2, 4));
    EXPECT_FALSE(m.IsFullCounter(3));
    m.WaitCounter(3, 5);
    EXPECT_TRUE(m.IsFullCounter(3));
    m.ExitCounter(3, 0);
    EXPECT_FALSE(m.IsFullCounter(3));
    EXPECT_FALSE(m.IsWaitNpc(3, 0));
}

TEST_F(Customers, AnOfficeUpgradeAddsExactlyOneQueue) {
    EXPECT_EQ(Manager().QueueCount(), 1);
    // Level 2 allows two queues on top of the first, so three is the most the events below can
    // reach.
    OfficeRecord(*OfficeRecord::Find(OfficeID::Office_4)).SetLevel(2);
    EventManager& events = EventManager::Instance();
    // An upgrade of another area must not add a queue, though the office level already allows one.
    events.Send(EventID::Upgrade, {LayerID::食品区});
    EXPECT_EQ(Manager().QueueCount(), 1);
    events.Send(EventID::Upgrade, {LayerID::办公室});
    EXPECT_EQ(Manager().QueueCount(), 2);
    // Asked with count, because indexing the map would create the missing entry and hide the
    // failure.
    EXPECT_EQ(Manager().queueCount.count(1), 1u);
    EXPECT_EQ(Manager().queueNum[1], 0);
    events.Send(EventID::Upgrade, {LayerID::办公室});
    EXPECT_EQ(Manager().QueueCount(), 3);
    // The third office event finds all three queues open and changes nothing.
    events.Send(EventID::Upgrade, {LayerID::办公室});
    EXPECT_EQ(Manager().QueueCount(), 3);
}

}  // namespace
}  // namespace Mirvane::test
