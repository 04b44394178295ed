// The customer agent: its body, the waiting face, the cards in its hands, its animations.
#include <gtest/gtest.h>

#include "customers/CustomerFixture.h"

namespace Mirvane::test {
namespace {

// Follows a single customer through a visit: the body it shows, the face it makes while waiting,
// the cards it carries and the animations it picks. Counting the models that are switched on, with
// empty slots skipped, lets the body test accept whichever model was drawn. Recycling ends a visit
// and returns the customer's cards to their pool, so several tests recycle and ask for a new
// customer to see what carries over. Steps are frames of a tenth of a second.
int ShownModels(const NPC& npc) {
    int shown = 0;
    for (sw::GameObject* m : npc.modles)
        shown += m && m->activeSelf() ? 1 : 0;
    return shown;
}

TEST_F(Customers, AVipShowsOnlyTheVipBodyWhicheverModelWasDrawn) {
    // Odd visits are VIP and even ones are not, so the change is tried in both directions: the VIP
    // body must go off again, and the ordinary model must come back.
    for (int visit = 0; visit < 8; ++visit) {
        NPC* npc = NewCustomer();
        npc->Init(1, 0, WinID::None, visit % 2 == 1);
        if (visit % 2 == 1) {
            EXPECT_EQ(ShownModels(*npc), 0);
            EXPECT_TRUE(npc->VIP->activeSelf());
        } else {
            EXPECT_EQ(ShownModels(*npc), 1);
            EXPECT_FALSE(npc->VIP->activeSelf());
        }
        npc->RecycleSelf();
    }
}

TEST_F(Customers, TheUnhappyFaceShowsOnlyFromFiveSecondsOfWaiting) {
    NPC* npc = NewCustomer();
    HeadTips* tips = npc->headTips();
    npc->WaitCounter(4);
    Step(45);  // 4.5 s
    npc->ExitCounter();
    // Takes the clock to 6.5 s, past the 5 s mark, to show that leaving at 4.5 s also called off
    // the face that was still to come.
    Step(20);
    EXPECT_FALSE(tips->IsEmojiShowing());
    EXPECT_FALSE(Manager().IsWaitNpc(0, 0));

    npc->WaitCounter(10);
    EXPECT_TRUE(Manager().IsWaitNpc(0, 0));
    // 4.8 s, just short of the mark; the five frames after it make 5.3 s, just past it.
    Step(48);
    EXPECT_FALSE(tips->IsEmojiShowing());
    Step(5);
    ASSERT_TRUE(tips->IsEmojiShowing());
    // The face is one of three, so any of them is accepted.
    EXPECT_TRUE(tips->EmojiSprite() == "Img_zy_emoji3" || tips->EmojiSprite() == "Img_zy_emoji4" ||
                tips->EmojiSprite() == "Img_zy_emoji5")
        << tips->EmojiSprite();
    Step(45);  // 10 s: still waiting, still unhappy
    EXPECT_TRUE(tips->IsEmojiShowing());
    // Leaving takes the face down and frees the standing point within the call, with no frame in
    // between.
    npc->ExitCounter();
    EXPECT_FALSE(tips->IsEmojiShowing());
    EXPECT_FALSE(Manager().IsWaitNpc(0, 0));
}

TEST_F(Customers, TheFirstPurchaseFillsBothHandsAndLaterOnesAddNoCards) {
    Stock(1, "Scratchcard_1", 100);
    NPC* npc = NewCustomer();
    npc->curCountIndex = 0;
    npc->curBuyS_ID = ScratchcardID::Scratchcard_1;
    npc->BuyScratchcard();
    // Three cards in each of the two hands, one set under hold and one under scrape.
    EXPECT_EQ(npc->holdCards.size(), 6u);
    EXPECT_EQ(npc->hold->childCount(), 3);
    EXPECT_EQ(npc->scrape->childCount(), 3);
    EXPECT_TRUE(npc->hold->gameObject().activeSelf());
    EXPECT_EQ(npc->buyMap[ScratchcardID::Scratchcard_1], 3);
    EXPECT_EQ(StockOf(1, "Scratchcard_1"), 97);
    EXPECT_EQ(npc->curBuyS_ID, ScratchcardID::None);

    // Has to be set again, because a purchase resets it to None.
    npc->curBuyS_ID = ScratchcardID::Scratchcard_1;
    npc->BuyScratchcard();
    EXPECT_EQ(npc->holdCards.size(), 6u);
    // The count grows to 3 + 3 = 6 while the card objects stay at six: the map says what was
    // bought, the hands are only for show.
    EXPECT_EQ(npc->buyMap[ScratchcardID::Scratchcard_1], 6);

    // The next visit starts with empty hands and the cards back in their pool.
    npc->RecycleSelf();
    EXPECT_EQ(PoolManager::Instance().ParkedCount("ScratchcardH_1"), 6u);
    NPC* next = NewCustomer();
    EXPECT_TRUE(next->holdCards.empty());
    EXPECT_TRUE(next->buyMap.empty());
}

TEST_F(Customers, AnimationsFollowTheVisit) {
    struct Case {
        const char* what;
        WinID winner;
        bool win, bought, paid;
        const char* walk;
        const char* idle;
    };
    // In these rows a win still to be collected means running, whatever else is set. Buying
    // changes the idle pose to idleHold, and paying changes the walk but not the idle pose.
    const Case cases[] = {
        {"lotto winner on the way", WinID::Lotto, true, false, false, "run", "idle"},
        {"lotto winner collected", WinID::Lotto, false, false, false, "walkHold", "idle"},
        {"lotto winner who bought", WinID::Lotto, false, true, false, "walkHold", "idleHold"},
        {"card winner on the way", WinID::Card, true, false, false, "run", "wait"},
        {"card winner collected", WinID::Card, false, false, false, "walk", "wait"},
        {"shopper", WinID::None, false, false, false, "walk", "idle"},
        {"shopper who bought", WinID::None, false, true, false, "walkHold_1", "idleHold"},
        {"shopper who paid", WinID::None, false, true, true, "walkScrape", "idleHold"},
    };
    NPC* npc = NewCustomer();
    for (const Case& c : cases) {
        npc->winID = c.winner;
        npc->win = c.win;
        npc->buyMap.clear();
        if (c.bought)
            npc->buyMap[ScratchcardID::Scratchcard_1] = 3;
        npc->IsPay = c.paid;
        // Switched off before each case because asking for the animation names can switch it on.
        // It must end up on for a lotto winner whose prize is collected, and stay off for everyone
        // else.
        npc->medal->SetActive(false);
        EXPECT_EQ(npc->GetAnimName(), c.walk) << c.what;
        EXPECT_EQ(npc->GetIdleName(), c.idle) << c.what;
        EXPECT_EQ(npc->medal->activeSelf(), c.winner == WinID::Lotto && !c.win) << c.what;
    }
}

}  // namespace
}  // namespace Mirvane::test
