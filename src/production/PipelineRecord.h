#pragma once
// A production line with its whole production state: which lines are bought, the orders of each
// card kind, the made stock, the shelf, and the winner cycle of each kind. Everything lives in
// save keys built from the line's and the kind's IDs, so production survives a restart; the
// record itself only points at its static row.
#include <string>
#include <string_view>
#include <vector>

#include "core/Ids.h"
#include "core/Records.h"
#include "production/ProductionLists.h"

namespace Mirvane {

class PipelineRecord {
public:
    explicit PipelineRecord(const PipelineData& data);
    // The line's row; null after the table's warning when it is missing.
    static const PipelineData* Find(PipelineID id);

    const PipelineData& data() const { return *data_; }
    PipelineID id() const { return id_; }
    // N of "Pipeline_N".
    int Number() const { return number_; }

    // Unlocking and level ---------------------------------------------------------------
    // Lines 1..this are bought.
    static int GetPipelineLevel();
    bool IsUnLock() const;
    // Only the next line in order can be bought.
    bool CanUnlock() const;
    bool RecordJustUnlock() const;
    void SetRecordJustUnlock(bool shown);
    // True once, for the most recently bought line, so its appear animation plays once.
    bool IsJustUnlock();
    // 1 + the line's researched queue slots (1..5): its number of order slots.
    int GetLevel() const;
    // Buys the line. The caller offers it only when it can be paid.
    void UnLock();

    // Orders -----------------------------------------------------------------------------
    // Places (or resumes) an order: count 0 orders the default size. Charges the order unless
    // it is being resumed or is the free first order after the tutorial.
    void BeginMakeScratchcard(ScratchcardID s, int count);
    bool IsMakeScratchcard(ScratchcardID s) const;
    int RemainMakeCount(ScratchcardID s) const;
    // Moves up to makeCount cards from the order into stock; answers what is still to make.
    int AddScratchcard(int makeCount, ScratchcardID s);
    // The order is over: the batch leaves the order list and waits for delivery.
    void FinishScratchcard(ScratchcardID s);
    CardMake CardMakeing() const;
    void SetCardMakeing(const CardMake& list);
    NeedPut GetNeedPut() const;
    void SetNeedPut(const NeedPut& list);
    // One entry per order in CardMake order, with its begin stamp.
    std::vector<OffLineCardData> GetOffLineCards() const;
    double GetBeginMakeTime(ScratchcardID s) const;

    // Stock, shelf and sales ---------------------------------------------------------------
    int ScratchcardCount(ScratchcardID s) const;
    bool IsPut(ScratchcardID s) const;
    // The batch reached the shelf of the line's counter and may be sold.
    void Put(ScratchcardID s, PipelineID pipelineID);
    bool CanBuyScratchcard(ScratchcardID s) const;
    // Sells up to count from the shelf; answers the number sold.
    int SellScratchcard(int count, ScratchcardID s);
    void SoldOut(ScratchcardID s);
    // Full card stacks the shelf shows: a default order shows 5, any stock at least 1.
    int GetRate(ScratchcardID s) const;

    // Winners: each cycle of 1 / Odds sold cards has exactly one winning sale ---------------
    int GetWinnerCount(ScratchcardID s) const;
    void SellWinnerCount(ScratchcardID s, int count);
    void ResetWinnerCount(ScratchcardID s);
    bool IsHasWinerScratchcard(ScratchcardID s) const;
    void WinerScratchcard(ScratchcardID s);
    bool IsWinner(ScratchcardID s, int count);

private:
    const PipelineData* data_;
    PipelineID id_;
    int number_;
};

// The length of a kind's winner cycle: trunc(1 / Odds), worked out in single precision.
int WinnerCycle(float odds);

}  // namespace Mirvane
