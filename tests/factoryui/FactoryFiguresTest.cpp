// The factory panels' numbers: the shelf's fill text, the price of finishing an order, the
// order size's steps and the slot research button.
#include "factoryui/FactoryFigures.h"

#include <gtest/gtest.h>

namespace Mirvane::factory {
namespace {

TEST(FactoryFigures, ShelfTextShowsCardsSizeAndShare) {
    struct Case {
        int total, capacity;
        const char* text;
    };
    // The share keeps at most two decimals and drops trailing zeros: 1/3 gives 33.33, 25/200 gives
    // 12.5. It is not capped, so an overfull shelf shows 120%.
    for (const Case& c :
         {Case{120, 200, "120/200[60%]"}, Case{0, 200, "0/200[0%]"}, Case{1, 3, "1/3[33.33%]"},
          Case{25, 200, "25/200[12.5%]"}, Case{120, 100, "120/100[120%]"}})
        EXPECT_EQ(CapacityText(c.total, c.capacity), c.text) << c.total << "/" << c.capacity;
}

TEST(FactoryFigures, FinishingCostsADiamondPerStartedMinuteAndAnAdvertFinishesUnder32) {
    struct Case {
        int remaining;
        float perMinute;
        int diamonds;
        bool advertFinishes;
    };
    // 10.5 and 31.5 minutes of production left at 2 cards a minute.
    for (const Case& c : {Case{21, 2, 11, true}, Case{63, 2, 32, false}, Case{62, 2, 32, false},
                          Case{61, 2, 31, true}, Case{1, 60, 1, true}}) {
        // 21 cards at 2 a minute are 10.5 minutes and cost 11. 62 cards are exactly 31 minutes and
        // cost 32, so a whole number of minutes also moves up to the next. The advert is offered
        // up to 31 diamonds.
        const float minutes = MinutesLeft(c.remaining, c.perMinute);
        EXPECT_EQ(FinishDiamonds(minutes), c.diamonds) << minutes;
        EXPECT_EQ(AdsFinishesOrder(FinishDiamonds(minutes)), c.advertFinishes) << minutes;
    }
    EXPECT_EQ(MinutesLeft(50, 0), 0) << "a line that makes nothing has no time left to count";
}

TEST(FactoryFigures, OrderSizeMovesInStepsOf50BetweenOneStepAndTheLargestSize) {
    struct Case {
        bool up;
        int count, maxCount;
        int after;
        bool tip;
    };
    // A step is cut to the largest size: 100 + 50 with a limit of 120 gives 120 and no tip. The
    // tip comes only when the count cannot move at all.
    for (const Case& c : {Case{true, 50, 200, 100, false}, Case{true, 200, 200, 200, true},
                          Case{true, 100, 120, 120, false}, Case{false, 100, 200, 50, false},
                          Case{false, 50, 200, 50, true}}) {
        OrderStep step = c.up ? StepUp(c.count, c.maxCount) : StepDown(c.count);
        EXPECT_EQ(step.count, c.after) << c.up << " " << c.count;
        EXPECT_EQ(!step.tip.empty(), c.tip) << c.up << " " << c.count;
    }
    EXPECT_EQ(StepUp(200, 200).tip, "已经达到制作刮刮乐数量的最大值");
    EXPECT_EQ(StepDown(50).tip, "最低五十个刮刮乐数量");
}

TEST(FactoryFigures, TheResearchButtonBuysTheNextSlotUntilFive) {
    // The button's number equals the count of open slots, and 0 means that no button is shown.
    for (auto [slots, button] : {std::pair{1, 1}, {3, 3}, {4, 4}, {5, 0}})
        EXPECT_EQ(ResearchButtonFor(slots), button) << slots;
}

TEST(FactoryFigures, AnEmptyLineShowsOneRollWhileThePaperFillsItself) {
    // Only an empty line is raised to one roll; a real stock of 3 is shown as it is.
    EXPECT_EQ(PaperShown(0, true), 1);
    EXPECT_EQ(PaperShown(0, false), 0);
    EXPECT_EQ(PaperShown(3, true), 3);
}

}  // namespace
}  // namespace Mirvane::factory
