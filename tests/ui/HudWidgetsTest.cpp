// The main HUD's widgets: the wallet texts, the task tip, the lotto badge, the hint wobble and
// what the tutorial's progress shows.
#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/PoolManager.h"
#include "core/Save.h"
#include "platform/base/Log.h"
#include "support/GameRun.h"
#include "ui/HudFixture.h"
#include "ui/MainHud.h"

namespace Mirvane::test {
namespace {

using Hud = HudWorld;

TEST_F(Hud, TheWalletTextsFollowRefreshDataUIInTheShortMoneyFormat) {
    Open();
    Save::Set(keys::Money, 1500.0);  // written behind the HUD's back: no event yet
    Save::Set(keys::Diamond, 2.5);
    Save::Set(keys::Prestige, 1234567.0);
    EXPECT_EQ(TextOf("texMoney"), "200");
    EventManager::Instance().Send(EventID::RefreshDataUI);
    // 1500 is 1.5 thousand and shows no padding zero; 2.5 is below a thousand and stays as it is;
    // 1234567 is 1.234567 million, cut to two decimals.
    EXPECT_EQ(TextOf("texMoney"), "1.5K");
    EXPECT_EQ(TextOf("texDiamond"), "2.5");
    EXPECT_EQ(TextOf("texPrestige"), "1.23M");
    EXPECT_EQ(TextOf("texResearch"), "0/1");
}

TEST_F(Hud, AReadyTaskIsTippedOnceForThreeSecondsAndTheNextReadyOneAgain) {
    StandInTasks tasks;
    tasks.stage = {{"task_1", "Task_1_Describe"}, {"task_2", "Task_2_Describe"}};
    Serve(tasks);
    Open();
    StepSeconds(0.5);
    EXPECT_EQ(Widget("texTask").GetComponent<sw::UiText>()->key(), "Task_1_Describe");
    EXPECT_FALSE(Shown("TaskTip"));
    EXPECT_FALSE(Widget("imgTaskTip").activeSelf());

    tasks.Task("task_1").IsReady2Complete = true;
    StepSeconds(0.1);
    ASSERT_TRUE(Shown("TaskTip"));
    EXPECT_TRUE(Shown("texTaskTip"));
    EXPECT_FALSE(Shown("texCardTip"));
    EXPECT_TRUE(Widget("imgTaskTip").activeSelf());
    // This is 0.1 + 2.8 = 2.9 s after the task became ready, just inside the three seconds; the
    // next step reaches 3.1 s, just past them.
    StepSeconds(2.8);
    EXPECT_TRUE(Shown("TaskTip"));
    StepSeconds(0.2);
    EXPECT_FALSE(Shown("TaskTip"));
    StepSeconds(5);  // still ready, already tipped
    EXPECT_FALSE(Shown("TaskTip"));
    EXPECT_TRUE(Widget("imgTaskTip").activeSelf());

    // Claimed; the second task of the stage becomes first and ready.
    tasks.Task("task_1").IsCompleted = true;
    // GetFirstTaskData skips completed tasks, so task_2 is now the first. It must get a tip of its
    // own: having tipped task_1 may not silence the tasks after it.
    tasks.Task("task_2").IsReady2Complete = true;
    StepSeconds(0.1);
    EXPECT_TRUE(Shown("TaskTip"));
    EXPECT_EQ(Widget("texTask").GetComponent<sw::UiText>()->key(), "Task_2_Describe");

    // Everything claimed: the line keeps its last text.
    tasks.Task("task_2").IsCompleted = true;
    // GetFirstTaskData now returns nullopt, and the HUD has to get through that without clearing
    // the text.
    StepSeconds(0.1);
    EXPECT_EQ(Widget("texTask").GetComponent<sw::UiText>()->key(), "Task_2_Describe");
}

TEST_F(Hud, AFinishedOrderShowsItsNoticeForThreeSeconds) {
    Open();
    ShowFinishCardNotice();
    ASSERT_TRUE(Shown("TaskTip"));
    EXPECT_TRUE(Shown("texCardTip"));
    EXPECT_FALSE(Shown("texTaskTip"));
    StepSeconds(2);
    // The first notice alone would end at 3 s. Repeated at 2 s, it ends at 5 s instead: still
    // shown at 4 s, gone at 5.1 s.
    ShowFinishCardNotice();  // a second order restarts the three seconds
    StepSeconds(2);
    EXPECT_TRUE(Shown("TaskTip"));
    StepSeconds(1.1);
    EXPECT_FALSE(Shown("TaskTip"));
}

TEST_F(Hud, WithNoTaskManagerTheBarStaysHiddenAndTheCheckIsLoggedOnce) {
    // Capturing starts before the HUD opens, so a message logged during opening is counted as
    // well.
    sw::LogCapture log;
    // With the tutorial unfinished the task bar would be hidden anyway; finishing it leaves the
    // absent task manager as the reason.
    Save::Set(keys::FinishGuidance, true);
    Open().InitAds();
    // A second is about sixty frames, enough for a message repeated on each check to push the
    // count above one.
    StepSeconds(1);
    EXPECT_FALSE(Shown("rtTask"));
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const sw::LogEntry& e) {
                                return e.message.find("HudTasks 尚未接入") != std::string::npos;
                            }),
              1);
}

// Degrees in (-180, 180].
float ZAngle(sw::GameObject& object) {
    // Euler angles may come back as 0 to 360, where a tilt of -20 reads 340; taking off 360 gives
    // -20 again, comparable with the table.
    float z = object.transform().localEulerAngles().z;
    while (z > 180)
        z -= 360;
    while (z <= -180)
        z += 360;
    return z;
}

TEST_F(Hud, TheHintsWobbleThreeTimesPauseAndPlayBackForever) {
    Open();
    // Forwards: -20, 20 three times (0.3 s each), back to 0 in 0.15 s, a 1.5 s pause; then the
    // same backwards, and forwards again.
    const struct {
        // Seconds since the HUD opened. One leg lasts 6 x 0.3 + 0.15 + 1.5 = 3.45 s, so the way
        // back ends at 6.9 s with the angle at 0, and 7.2 s repeats the -20 of 0.3 s.
        double at;
        float angle;
    } kCheckpoints[] = {{0.3, -20}, {0.6, 20}, {0.9, -20}, {1.2, 20}, {1.5, -20},
                        {1.8, 20},  {1.95, 0}, {3.45, 0},  {4.95, 0}, {5.1, 20},
                        {5.4, -20}, {6.9, 0},  {7.2, -20}, {7.5, 20}};
    double now = 0;
    for (const auto& c : kCheckpoints) {
        // The table holds absolute times but StepSeconds takes a duration, hence the difference.
        // The 3 degrees of tolerance below leave room for a frame's drift around a turning point.
        StepSeconds(c.at - now);
        now = c.at;
        for (const char* hint : {"imgPaperTip", "imgResearchTip", "imgTaskTip"})
            EXPECT_NEAR(ZAngle(Widget(hint)), c.angle, 3) << hint << " at " << c.at << " s";
    }
}

TEST_F(Hud, TheLottoBadgeCountsTheDrawDownInRealSeconds) {
    StandInLotto lotto;
    lotto.drawing = true;
    lotto.remaining = 125.6;
    Serve(lotto);
    Open().LataInit();
    EXPECT_TRUE(Widget("ImgPowerBall").activeSelf());
    // 125.6 s is 2 minutes and 5.6 seconds; the fraction is dropped, not rounded up.
    EXPECT_EQ(TextOf("texPowerBallTime"), "02:05");
    lotto.remaining = 64;
    // Slightly over a second, so that one refresh falls inside it. The jump from 125.6 to 64 shows
    // that the badge reads SecondsLeft again and keeps no countdown of its own.
    StepSeconds(1.05);
    EXPECT_EQ(TextOf("texPowerBallTime"), "01:04");
    EventManager::Instance().Send(EventID::LottoStateChange, {false});
    EXPECT_FALSE(Widget("ImgPowerBall").activeSelf());
    lotto.remaining = 300;
    // No time passes after this event: the badge and its new text must be there as soon as Send
    // returns.
    EventManager::Instance().Send(EventID::LottoStateChange, {true});
    EXPECT_TRUE(Widget("ImgPowerBall").activeSelf());
    EXPECT_EQ(TextOf("texPowerBallTime"), "05:00");
}

TEST_F(Hud, WithNoDrawRunningTheBadgeStaysHidden) {
    Open().LataInit();
    EXPECT_FALSE(Widget("ImgPowerBall").activeSelf());
}

TEST_F(Hud, TheTutorialsProgressDecidesWhichButtonsShow) {
    // The first four columns are the state, the rest what shows. rtGuideFinish and rtPaper follow
    // the finished tutorial, the lotto and research buttons each follow their own key, and the
    // task bar needs a finished tutorial with tasks still open.
    const struct {
        bool finished, lotto, research, allTasksDone;
        bool guideFinish, powerBall, researchButton, paper, taskBar;
    } kCases[] = {
        {false, false, false, false, false, false, false, false, false},
        {true, false, false, false, true, false, false, true, true},
        {true, true, true, false, true, true, true, true, true},
        {true, true, false, true, true, true, false, true, false},
        {false, true, true, false, false, true, true, false, false},
    };
    StandInTasks tasks;
    Serve(tasks);
    Open();
    for (const auto& c : kCases) {
        Save::Set(keys::FinishGuidance, c.finished);
        Save::Set(keys::LottoBegin, c.lotto);
        Save::Set(keys::UnlockResearch, c.research);
        tasks.allDone = c.allTasksDone;
        // Save::Set alone does not refresh the HUD, so this one event has to bring all five
        // widgets up to date. The same HUD serves every case, which also tests hiding what an
        // earlier case showed.
        EventManager::Instance().Send(EventID::FinishGuidance);
        SCOPED_TRACE(testing::Message()
                     << "finished " << c.finished << " lotto " << c.lotto << " research "
                     << c.research << " all tasks done " << c.allTasksDone);
        EXPECT_EQ(Widget("rtGuideFinish").activeSelf(), c.guideFinish);
        EXPECT_EQ(Widget("bntPowerBall").activeSelf(), c.powerBall);
        EXPECT_EQ(Widget("bntResearch").activeSelf(), c.researchButton);
        EXPECT_EQ(Widget("rtPaper").activeSelf(), c.paper);
        EXPECT_EQ(Widget("rtTask").activeSelf(), c.taskBar);
    }
    // The last stage over: the bar goes at once.
    Save::Set(keys::FinishGuidance, true);
    EventManager::Instance().Send(EventID::FinishGuidance);
    ASSERT_TRUE(Widget("rtTask").activeSelf());
    EventManager::Instance().Send(EventID::CompleteAllTask);
    EXPECT_FALSE(Widget("rtTask").activeSelf());
}

TEST_F(Hud, APaperOrderFillsOverTheTrucksTimeThenTellsThePaperIsIn) {
    StandInTruck truck;
    StandInTasks tasks;
    Serve(truck);
    Serve(tasks);
    Open();
    EventLog paper(EventID::Paper);
    hud().PaperCarReady();
    hud().PaperCarReady();  // while the first is prepared: only the tip
    EXPECT_EQ(truck.sent, 1);
    EXPECT_EQ(tasks.paperOrders, 1);
    EXPECT_TRUE(hud().isPaperReadying);
    EXPECT_TRUE(Widget("rtPaperProgress").activeSelf());
    auto& fill = *Widget("imgPaper_Fill").GetComponent<sw::UiImage>();
    // Half of the truck's 22 s, hence a fill of 0.5. The later step of 11.1 s brings the total to
    // 22.1 s, just past the end.
    StepSeconds(11);
    EXPECT_NEAR(fill.fillAmount(), 0.5, 0.02);
    EXPECT_TRUE(paper.sent.empty());
    StepSeconds(11.1);
    EXPECT_FALSE(hud().isPaperReadying);
    EXPECT_FALSE(Widget("rtPaperProgress").activeSelf());
    EXPECT_EQ(fill.fillAmount(), 0);
    EXPECT_EQ(paper.sent.size(), 1u);
    // With the first order over, a new one must be accepted again.
    hud().PaperCarReady();
    EXPECT_EQ(truck.sent, 2);
}

TEST_F(Hud, TwoRewardsInARowEachPayTheirOwnAmountWhenTheirFirstIconLands) {
    for (const char* icons : {"TX_AddMoney", "TX_AddDiamond"})
        PoolManager::Instance().CreateNewPool(icons, 0);
    Open();
    DataManager& wallet = DataManager::Instance();
    const double money = wallet.Money();
    const double diamonds = wallet.Diamond();
    // The first icon of a burst lands 1.6 s after the reward (0.6 s out, 1 s home).
    EventManager::Instance().Send(EventID::AddReward, {1, 100.0});
    StepSeconds(0.5);
    EventManager::Instance().Send(EventID::AddReward, {1, 40.0});
    EventManager::Instance().Send(EventID::AddReward, {2, 7.0});
    // Now at 1.5 s, before the first landing at 1.6 s. The checks that follow are at 1.75 s, when
    // only the 100 is in, and at 2.25 s, after the two rewards sent at 0.5 s have landed at 2.1 s.
    StepSeconds(1);
    EXPECT_EQ(wallet.Money(), money);
    EXPECT_EQ(wallet.Diamond(), diamonds);
    StepSeconds(0.25);
    EXPECT_EQ(wallet.Money(), money + 100);
    EXPECT_EQ(TextOf("texMoney"), "300");
    EXPECT_EQ(wallet.Diamond(), diamonds);
    StepSeconds(0.5);
    EXPECT_EQ(wallet.Money(), money + 140);
    EXPECT_EQ(wallet.Diamond(), diamonds + 7);
    EXPECT_EQ(TextOf("texDiamond"), "10");
    StepSeconds(3);  // the bounces end: nothing is paid twice
    EXPECT_EQ(wallet.Money(), money + 140);
    EXPECT_EQ(wallet.Diamond(), diamonds + 7);
}

}  // namespace
}  // namespace Mirvane::test
