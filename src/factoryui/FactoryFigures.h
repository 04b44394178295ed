#pragma once
// The numbers the factory's panels show and charge, apart from the widgets that show them: the
// shelf's fill text, the time and diamond price of finishing a running order, the order size's
// steps and the research button that buys a line's next order slot.
#include <string>

namespace Mirvane::factory {

// Order sizes move in steps of this many cards, never below one step.
inline constexpr int kOrderStep = 50;
// A finish costing this many diamonds or more is past what one advert finishes: the advert
// adds half an hour of production instead.
inline constexpr int kAdsFinishDiamonds = 32;
inline constexpr float kAdsExtraSeconds = 1800;
// A line has at most five order slots; the buttons research slots 2 to 5.
inline constexpr int kMaxOrderSlots = 5;

// "120/200[60%]": cards on the shelf, the shelf's size and the share, with up to two decimals.
std::string CapacityText(int total, int capacity);

// Minutes the order still needs at the line's productivity (cards a minute); 0 when the line
// makes nothing.
float MinutesLeft(int remaining, float perMinute);
// One diamond per started minute of the order's production left.
int FinishDiamonds(float minutesLeft);
inline bool AdsFinishesOrder(int diamonds) {
    return diamonds < kAdsFinishDiamonds;
}

// The order size after a press of up or down, and the tip a press at the limit shows instead
// (empty when the size moved).
struct OrderStep {
    int count;
    std::string tip;
};
OrderStep StepUp(int count, int maxCount);
OrderStep StepDown(int count);

// The number of the research button a line with this many order slots shows (the one that
// buys the next slot), 0 for none.
int ResearchButtonFor(int slots);

// The paper rolls the line panel shows: while the HUD fills paper by itself an empty line
// still shows one roll, since its next order never waits for paper.
int PaperShown(int stock, bool autoFilling);

}  // namespace Mirvane::factory
