/*
 * Works out the factory panels' figures as pure functions: nothing is stored, and the caller
 * passes in counts and keeps the results. MinutesLeft feeds FinishDiamonds, whose price
 * AdsFinishesOrder then judges.
 */
#include "factoryui/FactoryFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Mirvane::factory {
namespace {

// Up to two decimals with the trailing zeros dropped: 60, 33.33, 12.5.
std::string TwoDecimals(double value) {
    char text[32];
    // Cut, not rounded, so 2 of 3 shows 66.66 and a share just short of full never reads 100.
    std::snprintf(text, sizeof text, "%.2f", std::trunc(value * 100) / 100);
    std::string out(text);
    // The point stops the loop, so "60.00" ends as "60" and not "6".
    while (!out.empty() && out.back() == '0')
        out.pop_back();
    if (!out.empty() && out.back() == '.')
        out.pop_back();
    return out;
}

}  // namespace

std::string CapacityText(int total, int capacity) {
    // 100.0 makes the product a double, which a large total cannot overflow as an int would.
    double share = total == 0 || capacity <= 0 ? 0 : total * 100.0 / capacity;
    return std::to_string(total) + "/" + std::to_string(capacity) + "[" + TwoDecimals(share) + "%]";
}

float MinutesLeft(int remaining, float perMinute) {
    return perMinute > 0 ? static_cast<float>(remaining) / perMinute : 0;
}

int FinishDiamonds(float minutesLeft) {
    // 2.5 minutes cost 3; exactly 2 also cost 3, and 0 costs 1.
    return static_cast<int>(minutesLeft) + 1;
}

OrderStep StepUp(int count, int maxCount) {
    if (count >= maxCount)
        return {count, "已经达到制作刮刮乐数量的最大值"};
    // A largest size off the step is reached, not passed.
    return {std::min(count + kOrderStep, maxCount), {}};
}

OrderStep StepDown(int count) {
    if (count <= kOrderStep)
        return {count, "最低五十个刮刮乐数量"};
    return {count - kOrderStep, {}};
}

int ResearchButtonFor(int slots) {
    // 1 to 4 slots give buttons 1 to 4; 0 slots or 5 give none.
    return slots >= 1 && slots < kMaxOrderSlots ? slots : 0;
}

int PaperShown(int stock, bool autoFilling) {
    return autoFilling && stock < 1 ? 1 : stock;
}

}  // namespace Mirvane::factory
