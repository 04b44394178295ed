// A line's stock on the shelf, the sales from it, and the winner cycle of each card kind.
#include <algorithm>
#include <climits>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Save.h"
#include "platform/base/Random.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "production/ScratchcardRecord.h"

namespace Mirvane {
namespace {

float OddsOf(ScratchcardID s) {
    const ScratchcardData* card = DataManager::Instance().GetScratchcardData(s);
    return card ? card->Odds : 0;
}

}  // namespace

int WinnerCycle(float odds) {
    // The test is negated so that a NaN also lands here, along with zero and negative odds.
    if (!(odds > 0))
        return INT_MAX;  // a kind that never wins at random closes no cycle in play
    float cycle = 1.0f / odds;
    // Converting a float beyond the int range is undefined behaviour, so the cap is tested before
    // the cast. Below it the fraction is dropped: odds of 0.3 give 3.33 and so a cycle of 3.
    return cycle >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(cycle);
}

// Stock and shelf ----------------------------------------------------------------------------

int PipelineRecord::ScratchcardCount(ScratchcardID s) const {
    return Save::Get(keys::MakeScratchcardCount, data_->ID, EnumName(s));
}

bool PipelineRecord::IsPut(ScratchcardID s) const {
    return Save::Get(keys::GetPut, data_->ID, EnumName(s));
}

void PipelineRecord::Put(ScratchcardID s, PipelineID pipelineID) {
    NeedPut batches = GetNeedPut();
    // Takes out every entry equal to this key and changes nothing when there is none. Both the
    // list and the shelf flag are saved before the event goes out, so a listener reads the new
    // state.
    std::erase(batches.needPut, GetKey(id_, s));
    SetNeedPut(batches);
    Save::Set(keys::GetPut, data_->ID, EnumName(s), true);
    EventManager::Instance().Send(EventID::MakeScratchcard,
                                  {MakeID::Put, P_ID2C_ID(pipelineID), s});
}

bool PipelineRecord::CanBuyScratchcard(ScratchcardID s) const {
    return IsPut(s) && ScratchcardCount(s) > 0;
}

int PipelineRecord::SellScratchcard(int count, ScratchcardID s) {
    if (!IsPut(s))
        return 0;
    int stock = ScratchcardCount(s);
    // With 5 in stock, a count of 8 sells 5 and a negative count sells 0. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    int sold = std::clamp(count, 0, std::max(stock, 0));
    Save::Set(keys::MakeScratchcardCount, data_->ID, EnumName(s), stock - sold);
    EventManager& events = EventManager::Instance();
    // The reduced stock is already saved here, but the shelf flag is cleared only after the
    // events.
    events.Send(EventID::MakeScratchcard, {MakeID::Sell, id_, s});
    if (IsWinner(s, sold))
        events.Send(EventID::MakeScratchcard, {MakeID::Winer});
    if (sold == 0 || sold == stock) {
        SoldOut(s);
        Save::Set(keys::CardSellOut, true);
    }
    return sold;
}

void PipelineRecord::SoldOut(ScratchcardID s) {
    Save::Set(keys::GetPut, data_->ID, EnumName(s), false);
}

int PipelineRecord::GetRate(ScratchcardID s) const {
    int stock = ScratchcardCount(s);
    if (!IsPut(s) || stock <= 0)
        return 0;
    const ScratchcardData* card = DataManager::Instance().GetScratchcardData(s);
    int stack = card ? ScratchcardRecord(*card).DefaultMakeCount() / 4 : 0;
    // Keeps the divisor at 1 or more when the card has no row or its order size is under 4.
    stack = std::max(stack, 1);
    // Whole stacks plus one: an order size of 100 makes stacks of 25, so a stock of 1 gives 1, 25
    // gives 2 and 100 gives 5.
    return (stock + stack) / stack;
}

// Winners --------------------------------------------------------------------------------------

int PipelineRecord::GetWinnerCount(ScratchcardID s) const {
    return Save::GetOr(keys::GetWinner, data_->ID, EnumName(s), WinnerCycle(OddsOf(s)));
}

void PipelineRecord::SellWinnerCount(ScratchcardID s, int count) {
    Save::Set(keys::GetWinner, data_->ID, EnumName(s), GetWinnerCount(s) - count);
}

void PipelineRecord::ResetWinnerCount(ScratchcardID s) {
    Save::Set(keys::GetWinner, data_->ID, EnumName(s), WinnerCycle(OddsOf(s)));
    Save::Set(keys::HasWinerScratchcard, data_->ID, EnumName(s), false);
}

bool PipelineRecord::IsHasWinerScratchcard(ScratchcardID s) const {
    return Save::Get(keys::HasWinerScratchcard, data_->ID, EnumName(s));
}

void PipelineRecord::WinerScratchcard(ScratchcardID s) {
    Save::Set(keys::HasWinerScratchcard, data_->ID, EnumName(s), true);
}

// Not a plain query: it lowers the saved countdown and may set or clear the drawn flag, so call it
// once per sale.
bool PipelineRecord::IsWinner(ScratchcardID s, int count) {
    if (count == 0)
        return false;
    SellWinnerCount(s, count);
    int left = GetWinnerCount(s);
    // Must be read before the reset below, which clears the flag; otherwise a cycle that already
    // had its winner would win again on closing.
    bool drawn = IsHasWinerScratchcard(s);
    if (left <= 0) {
        // This sale closes the cycle; the overshoot counts into the next one.
        ResetWinnerCount(s);
        // For a cycle of 10 with 2 left, a sale of 5 makes left -3; the reset writes 10 and this
        // takes off 3, leaving 7.
        SellWinnerCount(s, -left);
        return !drawn;
    }
    if (drawn)
        return false;  // one winner a cycle
    float odds = OddsOf(s);
    sw::RandomStream& rules = sw::random::Rules();
    for (int card = 0; card < count; ++card) {
        if (rules.Value() <= odds) {
            // The countdown is not restarted by a random win; the flag alone stops further wins
            // until the cycle closes.
            WinerScratchcard(s);
            return true;
        }
    }
    return false;
}

}  // namespace Mirvane
