// The HUD's offer buttons and boosts on virtual clocks: cool-downs, the time on screen, the
// boosts' end, and the income multiplier's arithmetic.
#include <gtest/gtest.h>

#include <memory>

#include "core/DataManager.h"
#include "core/Save.h"
#include "support/GameRun.h"
#include "support/TestData.h"
#include "ui/HudFixture.h"

namespace Mirvane::test {
namespace {

// Drives the HUD's timed offers through their cycles and checks the changes of state against the
// clock. An offer cools down, slides in, waits for an answer and slides out again. The tests
// answer through ClickAds, which starts a timed boost or, when the offer is declined, restarts the
// cool-down. State is read back through IsOffered, IsCoolingDown and the static boost queries, and
// a button's place through XOf. The cycles start at InitAds once FinishGuidance is saved, or else
// at ShowAds, so the steps in seconds count from that call.
class Offers : public HudWorld {
protected:
    // FinishGuidance has to be saved before InitAds: with the flag unset, InitAds starts no cycle
    // and the buttons stay away until ShowAds.
    UIMain& OpenAfterTutorial() {
        Save::Set(keys::FinishGuidance, true);
        UIMain& main = Open();
        main.InitAds();
        return main;
    }
    // Zero is the button's resting place on the screen; 250 and -250 are its hidden places to the
    // right and to the left.
    float XOf(const char* button) { return Widget(button).transform().localPosition().x; }
};

TEST_F(Offers, AButtonComesAfterItsCoolDownWaitsThirtySecondsThenLeavesByItsSide) {
    UIMain& main = OpenAfterTutorial();
    EXPECT_FLOAT_EQ(XOf("bntFreeNote"), 250);  // waiting out of sight on the right
    EXPECT_FLOAT_EQ(XOf("bntCashReward"), -250);
    // The two steps bracket a cool-down of about 50 s: nothing yet at 49.5, the offer out at 50.5.
    StepSeconds(49.5);
    EXPECT_FALSE(main.IsOffered(AdsKind::FreeNote));
    StepSeconds(1);
    ASSERT_TRUE(main.IsOffered(AdsKind::FreeNote));
    EXPECT_FALSE(main.IsCoolingDown(AdsKind::FreeNote));
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(XOf("bntFreeNote"), 0);
    // The offer came near 50 s and this step ends at 66, so about 16 of its 30 seconds are gone
    // and the ring stands near 14/30 = 0.47, inside the tolerance.
    StepSeconds(15);
    EXPECT_NEAR(main.GetImg(AdsKind::FreeNote)->fillAmount(), 0.5, 0.05);  // the ring drains
    StepSeconds(15);
    EXPECT_FALSE(main.IsOffered(AdsKind::FreeNote));
    EXPECT_TRUE(main.IsCoolingDown(AdsKind::FreeNote));
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(XOf("bntFreeNote"), 250);
}

TEST_F(Offers, BeforeTheTutorialEndsNoButtonComesButTheIncomeButtonStaysAfter) {
    UIMain& main = Open();
    main.InitAds();
    StepSeconds(100);
    for (AdsKind kind : kCyclingAds)
        EXPECT_FALSE(main.IsOffered(kind) || main.IsCoolingDown(kind)) << EnumName(kind);
    Save::Set(keys::FinishGuidance, true);
    main.ShowAds();
    main.ShowAds();  // told twice: still one cycle a kind
    EXPECT_TRUE(Shown("bntIncome"));
    // The cool-downs count from ShowAds, not from the 100 s already waited. After 40.5 s the cash
    // reward is out, while the free note still needs about ten more.
    StepSeconds(40.5);
    EXPECT_TRUE(main.IsOffered(AdsKind::CashReward));
    EXPECT_FALSE(main.IsOffered(AdsKind::FreeNote));
}

TEST_F(Offers, ABoostRunsOnRealTimeThenEndsLeavesAndCoolsDown) {
    struct Case {
        AdsKind kind;
        const char* button;
        bool (*running)();
        double seconds;
        float exitX;
    };
    const Case cases[] = {
        {AdsKind::Boost, "bntBoost", &UIMain::IsBoost, 120, -250},
        {AdsKind::AutoFilling, "bntAuto", &UIMain::IsAutoFilling, 900, -250},
        {AdsKind::Shop, "bntShop", &UIMain::IsShop, 300, 250},
    };
    UIMain& main = OpenAfterTutorial();
    StepSeconds(91);  // every button is on screen
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        // False accepts the offer and starts the boost; true would decline it. The cases share one
        // HUD, so a later kind is accepted only after the earlier boosts have run their full time.
        main.ClickAds(c.kind, false);
        EXPECT_TRUE(c.running());
        EXPECT_FALSE(main.IsOffered(c.kind));  // the 30 s on screen no longer count
        // For Boost: still running at 119 s, over at 120.5, and half a second more for the slide
        // out to -250.
        StepSeconds(c.seconds - 1);
        EXPECT_TRUE(c.running());
        EXPECT_FLOAT_EQ(XOf(c.button), 0);
        StepSeconds(1.5);
        EXPECT_FALSE(c.running());
        EXPECT_TRUE(main.IsCoolingDown(c.kind));
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(XOf(c.button), c.exitX);
    }
}

TEST_F(Offers, ABoostShowsItsCountdownInPlaceOfTheIdleRing) {
    UIMain& main = OpenAfterTutorial();
    StepSeconds(71);
    main.ClickAds(AdsKind::Boost, false);
    // 59.5 s of the 120 are left here and the text still reads 01:00, so a begun second shows as a
    // whole one.
    StepSeconds(60.5);
    EXPECT_TRUE(Shown("rtBoost"));
    EXPECT_FALSE(Shown("imgBoost"));
    EXPECT_EQ(TextOf("texBoostTime"), "01:00");
    StepSeconds(60);
    EXPECT_FALSE(Shown("rtBoost"));
    EXPECT_TRUE(Shown("imgBoost"));
}

TEST_F(Offers, DecliningSendsTheButtonOutAndRestartsTheCoolDownWithoutABoost) {
    UIMain& main = OpenAfterTutorial();
    StepSeconds(71);
    ASSERT_TRUE(main.IsOffered(AdsKind::Boost));
    main.ClickAds(AdsKind::Boost, true);
    EXPECT_FALSE(UIMain::IsBoost());
    EXPECT_FALSE(main.IsOffered(AdsKind::Boost));
    EXPECT_TRUE(main.IsCoolingDown(AdsKind::Boost));
    // The 70 s start anew at the decline: nothing after 69, the offer back after 70.5.
    StepSeconds(69);
    EXPECT_FALSE(main.IsOffered(AdsKind::Boost));
    StepSeconds(1.5);
    EXPECT_TRUE(main.IsOffered(AdsKind::Boost));
}

TEST_F(Offers, ANewHudEndsTheBoostsButKeepsTheIncomeTime) {
    Save::Set(keys::GetIsBoost, true);
    Save::Set(keys::GetAutoFilling, true);
    Save::Set(keys::GetIsShop, true);
    Save::Set(keys::GetIncomeRemainTime, 500);
    Save::Set(keys::GetIncomeAds, 2);
    // The flags are in the save before the HUD opens, as an earlier session would have left them.
    // FinishGuidance is not set, so the income countdown does not wait for the tutorial.
    UIMain& main = Open();
    main.InitAds();
    EXPECT_FALSE(UIMain::IsBoost());
    EXPECT_FALSE(UIMain::IsAutoFilling());
    EXPECT_FALSE(UIMain::IsShop());
    EXPECT_EQ(UIMain::IncomeRemainTime(), 500);
    EXPECT_EQ(UIMain::IncomeAdsCount(), 2);
    EXPECT_EQ(TextOf("texIncomeTime"), "08:20");
    // The extra hundredth puts the clock past the tenth tick instead of exactly on it.
    StepSeconds(10.01);
    EXPECT_EQ(UIMain::IncomeRemainTime(), 490);  // a second off every real second
}

TEST_F(Offers, TheIncomeTimeRunsDownToZeroAndNoFurther) {
    Save::Set(keys::GetIncomeRemainTime, 3);
    UIMain& main = Open();
    main.InitAds();
    EventLog ads(EventID::Ads);
    StepSeconds(10);
    EXPECT_EQ(UIMain::IncomeRemainTime(), 0);
    EXPECT_FALSE(UIMain::IsIncome());
    // Only three of the ten seconds had income left, so nine events or more mean the sending goes
    // on after the time has run out.
    EXPECT_GE(ads.sent.size(), 9u);  // the income panel refreshes every second
}

// Each income advert: the count towards 20 diamonds, and the time it adds under the cap.
TEST_F(Offers, TheIncomeMultiplierAddsTimeUpToItsCapAndEveryFourthAdvertPaysDiamonds) {
    // An advert adds 600 s and 60 s for each whole minute of research, and the sum is cut at 2400.
    // So 100 + 600 + 2 x 60 = 820, the half minute being dropped, and 1800 + 600 + 120 = 2520
    // becomes 2400. A count of 3 goes back to 0 and pays.
    struct Case {
        const char* what;
        int count, remaining;
        float research;  // the double-time research's bonus
        int expectCount, expectRemaining;
        bool diamonds;
    };
    const Case cases[] = {
        {"the first advert", 0, 0, 0, 1, 600, false},
        {"the third", 2, 600, 0, 3, 1200, false},
        {"the fourth pays and starts again", 3, 0, 0, 0, 600, true},
        {"2.5 of research adds two whole minutes", 0, 100, 2.5f, 1, 820, false},
        {"never above the cap", 1, 2000, 0, 2, 2400, false},
        {"nor with the research", 1, 1800, 2.5f, 2, 2400, false},
    };
    UIMain& main = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder data;
        data.Write("Research",
                   R"([{"ID":"双倍时间","Name":"n","Icon":"i","Describe":"d","UpgradePrice":20,)"
                   R"("MaxLevel":5,"AddMultiple":1.5,"SkillID":"双倍时间","Value":)" +
                       std::to_string(c.research) + R"(,"IsEpic":true,"NeedCheck":false}])");
        // The bonus comes from the table's Value, which differs by case, so the table is loaded
        // again after each write.
        DataManager::Instance().InitResearchData();
        Save::Set(keys::ResearchLevel, "双倍时间", 1);
        Save::Set(keys::GetIncomeAds, c.count);
        Save::Set(keys::GetIncomeRemainTime, c.remaining);
        EventLog rewards(EventID::AddReward);
        // The clock is not stepped inside the loop, so the remaining time is exactly what the
        // advert left.
        main.IncomeAds();
        EXPECT_EQ(UIMain::IncomeAdsCount(), c.expectCount);
        EXPECT_EQ(UIMain::IncomeRemainTime(), c.expectRemaining);
        ASSERT_EQ(rewards.sent.size(), c.diamonds ? 1u : 0u);
        if (c.diamonds) {
            EXPECT_EQ(rewards.sent[0][0].As<int>(), 2);
            EXPECT_EQ(rewards.sent[0][1].As<double>(), 20);
        }
    }
}

TEST_F(Offers, TheCashRewardButtonBringsTheRichManAndSendsHimAwayWhenIgnored) {
    UIMain& main = OpenAfterTutorial();
    EventLog exits(EventID::ExitDance);
    StepSeconds(40.5);
    ASSERT_TRUE(main.IsOffered(AdsKind::CashReward));
    EXPECT_TRUE(exits.sent.empty());
    // At 70.5 s the offer's 30 s have run out unanswered, which sends the first ExitDance. The
    // click below comes while the button cools down and still sends a second one.
    StepSeconds(30);
    EXPECT_EQ(exits.sent.size(), 1u);
    main.ClickAds(AdsKind::CashReward, false);  // a bonus from a short purchase
    EXPECT_EQ(exits.sent.size(), 2u);
}

}  // namespace
}  // namespace Mirvane::test
