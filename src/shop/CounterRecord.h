#pragma once
// A sales counter with its rules: counters are bought strictly in number order and never more
// than one ahead of the production lines; a counter's level is how many of its card kinds have
// been researched; customers buy the kinds that have been bought for sale. Progress lives in
// save keys; the record only points at its static row.
#include <string>
#include <vector>

#include "core/Ids.h"
#include "core/Records.h"

namespace Mirvane {

class CounterRecord {
public:
    explicit CounterRecord(const CounterData& data);
    // The counter's row; null after the table's warning when it is missing.
    static const CounterData* Find(CounterID id);

    const CounterData& data() const { return *data_; }
    CounterID id() const { return id_; }
    // N of "Counter_N".
    int Number() const { return number_; }

    // Counters 1..this are bought ("CounterUnlockLevel", 1 before anything was saved).
    static int GetCounterLevel();
    bool IsUnLock() const;
    bool IsUnlock() const { return IsUnLock(); }
    // Only the next counter in order can be bought.
    bool CanUnlock() const;
    // True once, for the most recently bought counter, so its pop-in plays once.
    bool IsJustUnlock();
    bool RecordJustUnlock() const;
    void SetRecordJustUnlock(bool shown);

    // The counter's card kinds in ScratchersTypes order ("Scratchcard_" + n).
    std::vector<ScratchcardID> ScratchcardIDs() const;
    // The kinds bought for sale, in ScratchersTypes order.
    std::vector<ScratchcardID> GetIsLockScratchcardID() const;
    // One of those, uniformly, from the rules stream; None (logged) when there is none.
    ScratchcardID GetRandomUnlockScratchcardID() const;
    // Researched kinds minus 1: a counter with one researched kind is level 0.
    int GetLevel() const;
    int CurLevel() const { return GetLevel(); }
    double CurPrice() const { return data_->UnlockPrice; }
    std::string ObjId() const { return data_->ID; }

    // Buys the counter. The caller offers it only when it can be paid; refusals show a tip.
    void UnLock();
    void DoLevelUp() { UnLock(); }

private:
    const CounterData* data_;
    CounterID id_;
    int number_;
};

}  // namespace Mirvane
