#include <gtest/gtest.h>

#include "boot/GameStartupSteps.h"
#include "core/TipsManager.h"
#include "production/EquipmentRecord.h"
#include "production/ProductionFixture.h"

namespace Mirvane {
namespace {

using test::P1;
using test::P2;
using test::S1;
using test::S2;
using test::S3;
using Jobs = test::Production;

// The first argument of each event tells which step it is, so one log of the shared event can be
// split by step. It must therefore only be given logs of MakeScratchcard.
int Count(const test::EventLog& log, MakeID id) {
    int n = 0;
    for (const EventArgs& args : log.sent)
        n += args[0].As<MakeID>() == id ? 1 : 0;
    return n;
}

TEST_F(Jobs, ProductivityAddsEquipmentAndWholeEfficiencyResearch) {
    auto run = Run();
    // With no kind given the line's own rate comes back, 30 cards a minute; a kind then divides it
    // by how slow it is to make.
    EXPECT_FLOAT_EQ(PipelineManager::GetTotalProductivity(P1, ScratchcardID::None), 30);
    EXPECT_FLOAT_EQ(PipelineManager::GetTotalProductivity(P1, S2), 15);  // twice as slow
    GameDataManager::Instance().SetInt("EquipmentEquipment_1", 3);       // +4
    GameDataManager::Instance().SetInt("EquipmentEquipment_6", 5);       // another line's
    Research("流水线1效率1");
    Research("流水线1效率2");
    // (34 + 34 x 60 %) / 2, the research counted whole (50.9 -> 50).
    EXPECT_FLOAT_EQ(PipelineManager::GetTotalProductivity(P1, S2), 27.2f);
    // A counter and a number lead to the same line as P1, so the three forms must agree.
    EXPECT_FLOAT_EQ(PipelineManager::GetTotalProductivity(CounterID::Counter_1, S2), 27.2f);
    EXPECT_FLOAT_EQ(PipelineManager::GetTotalProductivity(NumberID::One, S2), 27.2f);
    // 1800 seconds are 30 minutes, and 30 x 27.2 = 816.
    EXPECT_EQ(PipelineManager::GetOffLineMakeCount(P1, S2, 1800), 816);
}

TEST_F(Jobs, OrderSizesCountOnlyResearchedKinds) {
    auto run = Run();
    EXPECT_FLOAT_EQ(PipelineManager::DefaultMakeCount(CounterID::Counter_1), 100);
    Research("柜台1增加制作订单数量2");
    // The research adds 30.7, of which only the whole part counts: 100 + 30.
    EXPECT_FLOAT_EQ(PipelineManager::DefaultMakeCount(CounterID::Counter_1), 130);
    // Kind 1 needs no research, kind 2 is not researched, 99 is no kind.
    EXPECT_FLOAT_EQ(PipelineManager::DefaultMakeCount(std::vector<int>{1, 2, 6, 99}), 230);
    Research("柜台1研究新刮刮乐1");
    // Kind 2 now counts as well and shares the first counter's research, so both bring 130.
    // Before, the 230 was 130 for kind 1 and 100 for kind 6, with nothing from the other two.
    EXPECT_FLOAT_EQ(PipelineManager::DefaultMakeCount(std::vector<int>{1, 2}), 260);
    sw::LogCapture log;
    // The None values are answered with a plain default, 100 or 0, and an error in the log, not
    // with a crash.
    EXPECT_FLOAT_EQ(PipelineManager::DefaultMakeCount(CounterID::None), 100);
    EXPECT_FLOAT_EQ(PipelineManager::GetAddRate(PipelineID::None), 0);
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "PipelineManager：GetMakeCountReseachNone"));
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "PipelineManager：GetAddRateNone"));
}

TEST_F(Jobs, AJobAtThirtyCardsAMinuteMakesOneCardEverySecondTick) {
    auto run = Run();
    PastTutorial();
    PipelineManager& manager = PipelineManager::Instance();
    test::EventLog made(EventID::MakeScratchcard);
    Begin(P1, S1, 100);
    EXPECT_TRUE(manager.HasJobTimer(P1, S1));
    // 30 a minute is half a card a second, so 100 cards take 200 seconds.
    EXPECT_NEAR(PipelineManager::MakeScratchcardTime(P1, S1), 200, 1e-3);
    run->StepSeconds(1);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 0);  // half a card carried
    run->StepSeconds(1);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 1);
    // Up to second 199 the line has earned 99.5 cards. The half stays carried and is not shown as
    // a card, so one is still missing.
    run->StepSeconds(197);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 99);
    EXPECT_EQ(Count(made, MakeID::Finish), 0);
    EXPECT_EQ(PipelineManager::RemianMakeCount(P1, S1), 1);
    run->StepSeconds(1);
    EXPECT_EQ(Count(made, MakeID::Finish), 1);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 100);
    EXPECT_FALSE(manager.IsRunning(P1));
    EXPECT_FALSE(manager.HasJobTimer(P1, S1));
    EXPECT_EQ(manager.FinishedBatches(P1), std::vector<ScratchcardID>{S1});
    // The finished batch is kept in two places: the manager's list for the cart, and the saved
    // needPut list, which outlives the run.
    EXPECT_EQ(Line(P1).GetNeedPut().needPut, std::vector<std::string>{"Pipeline_1&Scratchcard_1"});
    // More time after the end must not send a second Finish, which would record the batch twice.
    run->StepSeconds(30);
    EXPECT_EQ(Count(made, MakeID::Finish), 1);
}

TEST_F(Jobs, ThePlannedTimeEndsTheJobWithWhateverIsLeft) {
    auto run = Run();
    PastTutorial();
    GameDataManager::Instance().SetInt("EquipmentEquipment_2", 2);  // 31.5 a minute
    test::EventLog made(EventID::MakeScratchcard);
    Begin(P1, S1, 10);  // 19.05 s
    run->StepSeconds(19);
    // 31.5 a minute is 0.525 a second, so 19 ticks earn 9.975 cards and 9 are whole.
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 9);
    // The planned 19.05 seconds pass here but the 20th tick does not come, so it is the job's end,
    // not a tick, that hands over the tenth card.
    run->StepSeconds(0.5);
    EXPECT_EQ(Count(made, MakeID::Finish), 1);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 10);
    EXPECT_EQ(PipelineManager::RemianMakeCount(P1, S1), 0);
}

TEST_F(Jobs, ASecondOrderWaitsForTheFirstAndItsRoll) {
    auto run = Run();
    PastTutorial();
    test::FloorStandIn floor(journal);
    PipelineManager& manager = PipelineManager::Instance();
    DataManager::Instance().SetMoney(1000);
    Begin(P1, S1, 20);
    Begin(P1, S2, 30);
    // Cards of the first kind cost 3 each and of the second 6: 20 x 3 and 30 x 6.
    EXPECT_DOUBLE_EQ(Money(), 1000 - 60 - 180);  // both paid when placed
    EXPECT_EQ(manager.WaitingOrders(P1), std::vector<ScratchcardID>{S2});
    // The running order and the waiting one are both counted, though only the first has a timer.
    EXPECT_EQ(manager.GetMakeCardCount(P1), 2);
    EXPECT_FALSE(manager.HasJobTimer(P1, S2));
    // 20 cards at half a card a second are done after exactly 40 seconds.
    run->StepSeconds(40);
    EXPECT_EQ(journal, (test::Journal{"line done Pipeline_1", "feed Pipeline_1 Scratchcard_2 30"}));
    EXPECT_FALSE(manager.IsRunning(P1));  // the roll is still being fed
    // The order has left the queue but has not started: between the two states it is held only by
    // the floor, which has to begin it once the roll is in.
    EXPECT_TRUE(manager.WaitingOrders(P1).empty());
    Begin(P1, S2, PipelineManager::RemianMakeCount(P1, S2));  // the feed has ended
    EXPECT_TRUE(manager.IsRunning(P1));
    EXPECT_TRUE(manager.HasJobTimer(P1, S2));
    // The second Begin for this order must not charge again, so 760 stays.
    EXPECT_DOUBLE_EQ(Money(), 760);
    run->StepSeconds(120);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S2), 30);
    // Nothing waits any more, so the line asks for fresh paper instead of feeding another order.
    EXPECT_EQ(journal.back(), "load paper Pipeline_1");
}

TEST_F(Jobs, WithoutTheLineSceneTheNextOrderStartsAtOnce) {
    auto run = Run();
    PastTutorial();
    PipelineManager& manager = PipelineManager::Instance();
    Begin(P1, S1, 20);
    Begin(P1, S2, 30);
    run->StepSeconds(40);
    EXPECT_TRUE(manager.IsRunning(P1));
    EXPECT_TRUE(manager.HasJobTimer(P1, S2));
    EXPECT_DOUBLE_EQ(Money(), 200 - 60 - 180);
}

TEST_F(Jobs, TheTutorialJobHasNoTimer) {
    auto run = Run();
    PipelineManager& manager = PipelineManager::Instance();
    // The event is sent by hand and carries no count, and PastTutorial has not been called. The
    // job takes 100 cards and gets no timer.
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Begin, P1, S1});
    EXPECT_TRUE(manager.IsRunning(P1));
    EXPECT_FALSE(manager.HasJobTimer(P1, S1));
    EXPECT_EQ(PipelineManager::RemianMakeCount(P1, S1), 100);
    // Far longer than the 200 seconds a timed job of 100 cards would need, and still nothing is
    // made.
    run->StepSeconds(500);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 0);
    // The order-finish panel ends it.
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Finish, P1, S1});
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 100);
    EXPECT_FALSE(manager.IsRunning(P1));
}

TEST_F(Jobs, AJobFinishedEarlyLeavesNoTimerBehind) {
    auto run = Run();
    PastTutorial();
    PipelineManager& manager = PipelineManager::Instance();
    test::EventLog made(EventID::MakeScratchcard);
    Begin(P1, S1, 100);
    run->StepSeconds(10);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 5);
    // The order-finish panel (diamonds, an advertisement) ends the job now.
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Finish, P1, S1});
    // Finish fills the order up to its full size, whatever the timer had made: 5 becomes 100.
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S1), 100);
    EXPECT_FALSE(manager.HasJobTimer(P1, S1));
    // This runs past the 200 seconds first planned, so a timer left behind would have sent its own
    // Finish by now.
    run->StepSeconds(300);
    EXPECT_EQ(Count(made, MakeID::Finish), 1);
    EXPECT_EQ(manager.FinishedBatches(P1).size(), 1u);
    manager.RemoveTimeMap(P1, S1);  // nothing left to cancel
}

TEST_F(Jobs, ARestartCreditsTheTimeAwayInOrder) {
    {
        auto run = Run();
        PastTutorial();
        DataManager::Instance().SetMoney(10000);
        Begin(P1, S1, 100);  // needs 100 of the budget
        Begin(P1, S2, 100);  // needs 200
        Begin(P1, S3, 50);
    }
    // The budget is counted in cards of kind 1: 400.9 seconds x 0.5 gives 200 whole cards. The
    // first order uses 100 and the second spends the other 100 at two a card, making 50. Nothing
    // is left for the third, which keeps waiting.
    wall->Advance(400.9);  // 200 cards of kind 1 since the first order began
    auto run = Run();
    test::FloorStandIn floor(journal);
    test::EventLog made(EventID::MakeScratchcard);
    double money = Money();
    PipelineManager& manager = PipelineManager::Instance();
    manager.UpdateMakeState();

    PipelineRecord line = Line(P1);
    EXPECT_TRUE(line.IsPut(S1));  // done and straight onto the shelf
    EXPECT_EQ(line.ScratchcardCount(S1), 100);
    EXPECT_TRUE(line.GetNeedPut().needPut.empty());
    EXPECT_EQ(line.ScratchcardCount(S2), 50);  // the rest of the budget
    EXPECT_EQ(line.RemainMakeCount(S2), 50);
    ASSERT_EQ(Count(made, MakeID::Continue), 1);
    // Continue is the last event sent and carries the line, the kind and the cards still to make,
    // which is what the floor needs to feed the right roll.
    const EventArgs& resume = made.sent.back();
    EXPECT_EQ(resume[1].As<PipelineID>(), P1);
    EXPECT_EQ(resume[2].As<ScratchcardID>(), S2);
    EXPECT_EQ(resume[3].As<int>(), 50);
    EXPECT_EQ(manager.WaitingOrders(P1), std::vector<ScratchcardID>{S3});
    EXPECT_EQ(journal, (test::Journal{"keep paper Pipeline_1", "keep paper Pipeline_1", "cart"}));

    Begin(P1, S2, 50);  // the fed roll starts the resumed job, already paid
    EXPECT_TRUE(manager.IsRunning(P1));
    EXPECT_DOUBLE_EQ(Money(), money);
}

TEST_F(Jobs, ARestartResumesAtOnceWithoutTheLineScene) {
    {
        auto run = Run();
        PastTutorial();
        Begin(P1, S2, 100);
    }
    // 100.5 seconds are worth 50 whole cards of the first kind; the part left over does not make
    // another.
    wall->Advance(100.5);
    auto run = Run();
    PipelineManager& manager = PipelineManager::Instance();
    manager.UpdateMakeState();
    EXPECT_TRUE(manager.IsRunning(P1));
    EXPECT_TRUE(manager.HasJobTimer(P1, S2));
    // 50 cards' worth of the first kind buys 25 of a kind that takes twice as long.
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S2), 25);
    // The remaining 75 cards run at 15 a minute, one every 4 seconds, so they need 300 seconds.
    run->StepSeconds(300);
    EXPECT_EQ(PipelineManager::ScratchcardCount(P1, S2), 100);
}

TEST_F(Jobs, ARestartPutsAFinishedUndeliveredBatchOnTheShelf) {
    {
        auto run = Run();
        PastTutorial();
        Begin(P1, S1, 10);
        // 10 cards need 20 seconds, so the batch is finished but no cart has taken it when the run
        // ends.
        run->StepSeconds(25);
        EXPECT_EQ(Line(P1).GetNeedPut().needPut.size(), 1u);
    }
    auto run = Run();
    test::FloorStandIn floor(journal);
    test::EventLog made(EventID::MakeScratchcard);
    PipelineManager& manager = PipelineManager::Instance();
    manager.UpdateMakeState();
    EXPECT_TRUE(Line(P1).IsPut(S1));
    EXPECT_TRUE(Line(P1).GetNeedPut().needPut.empty());
    // The Put event names the counter and not the line, so here the second argument is a
    // CounterID.
    ASSERT_EQ(Count(made, MakeID::Put), 1);
    EXPECT_EQ(made.sent.back()[1].As<CounterID>(), CounterID::Counter_1);
    EXPECT_TRUE(manager.FinishedBatches(P1).empty());  // no cart trip
    EXPECT_TRUE(manager.IsCartCreated());
    // A device unlock in the line area can also bring the cart, but it is already there, so the
    // journal must show just one.
    EventManager::Instance().Send(EventID::UnLockDevice, {LayerID::流水线区, 2});
    EXPECT_EQ(journal, (test::Journal{"cart"}));  // once a run
}

TEST_F(Jobs, TheCartTakesTheFirstLinesBatchFirst) {
    auto run = Run();
    PipelineManager& manager = PipelineManager::Instance();
    manager.UpdateMakeState();
    EventManager& events = EventManager::Instance();
    events.Send(EventID::MakeScratchcard,
                {MakeID::Finish, PipelineID::Pipeline_4, ScratchcardID::Scratchcard_16});
    events.Send(EventID::MakeScratchcard, {MakeID::Finish, P2, ScratchcardID::Scratchcard_6});
    PipelineID p;
    ScratchcardID s;
    // With false nothing is removed, and the line reported need not be the one a later call with
    // true hands out. Only a call with true may be used to load the cart.
    manager.IsFinishCar(p, s, false);
    EXPECT_EQ(p, PipelineID::Pipeline_4);  // only tells that something waits
    EXPECT_EQ(manager.FinishedBatches(P2).size(), 1u);
    manager.IsFinishCar(p, s, true);
    EXPECT_EQ(p, P2);
    EXPECT_EQ(s, ScratchcardID::Scratchcard_6);
    EXPECT_TRUE(manager.FinishedBatches(P2).empty());
    EXPECT_EQ(manager.FinishedBatches(PipelineID::Pipeline_4).size(), 1u);
    manager.IsFinishCar(p, s, true);
    // The third call finds both batches gone and sets the line to None, which callers have to
    // check before they use the kind.
    manager.IsFinishCar(p, s, true);
    EXPECT_EQ(p, PipelineID::None);
}

TEST_F(Jobs, TheArrowsStepThroughTheUnlockedLines) {
    auto run = Run();
    test::FloorStandIn floor(journal);
    test::CameraStandIn camera(journal);
    PipelineManager& manager = PipelineManager::Instance();
    manager.SetPipeline(P1);
    manager.LeftClick();
    EXPECT_EQ(TipsManager::Instance().message(), "只有一个流水线还不能左移");
    manager.RightClick();
    EXPECT_EQ(TipsManager::Instance().message(), "只有一个流水线还不能右移");
    // With one line unlocked each arrow gives its own tip and the camera is not asked to move.
    EXPECT_TRUE(journal.empty());

    GameDataManager::Instance().SetInt("PipelineUnlockLevel", 3);
    manager.LeftClick();  // from the first to the last
    EXPECT_EQ(manager.CurPipeline(), PipelineID::Pipeline_3);
    EXPECT_EQ(journal, (test::Journal{"move 流水线区 2"}));
    camera.Arrive();
    EXPECT_EQ(journal, (test::Journal{"move 流水线区 2", "touch off", "panel Pipeline_3"}));
    journal.clear();
    manager.RightClick();  // and round again
    EXPECT_EQ(manager.CurPipeline(), P1);
    manager.RightClick();
    EXPECT_EQ(manager.CurPipeline(), P2);
    // The camera never arrives for these two clicks, so there are moves but no panel entries.
    EXPECT_EQ(journal, (test::Journal{"move 流水线区 0", "move 流水线区 1"}));
}

TEST_F(Jobs, TheManagerJoinsTheLauncher) {
    auto run = Run();
    // Must come before anything that calls Instance, as the test is about the launcher step
    // creating the manager.
    EXPECT_FALSE(PipelineManager::HasInstance());
    ASSERT_TRUE(GameStartupSteps().CreateWorldManager(WorldManager::PipelineManager));
    ASSERT_TRUE(PipelineManager::HasInstance());
    PastTutorial();
    Begin(P1, S1, 10);  // it listens from the start
    EXPECT_TRUE(PipelineManager::Instance().IsRunning(P1));
}

TEST_F(Jobs, CustomersBuyThroughTheCounter) {
    auto run = Run();
    GameDataManager& save = GameDataManager::Instance();
    // The 12 cards are written straight into the save as made but not put out, so the counter must
    // not sell them until PutCard has run.
    save.SetInt("MakeScratchcardCountPipeline_2Scratchcard_6", 12);
    EXPECT_FALSE(
        PipelineManager::CanBuyScratchcard(CounterID::Counter_2, ScratchcardID::Scratchcard_6));
    PipelineManager::PutCard(P2, ScratchcardID::Scratchcard_6);
    EXPECT_TRUE(
        PipelineManager::CanBuyScratchcard(CounterID::Counter_2, ScratchcardID::Scratchcard_6));
    // The result is the number sold. All 5 asked for are in stock, and 12 - 5 leaves 7.
    EXPECT_EQ(
        PipelineManager::SellScratchcard(CounterID::Counter_2, ScratchcardID::Scratchcard_6, 5), 5);
    EXPECT_EQ(PipelineManager::CurrentScratchcardCount(NumberID::Tow, ScratchcardID::Scratchcard_6),
              7);
}

}  // namespace
}  // namespace Mirvane
