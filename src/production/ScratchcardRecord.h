#pragma once
// A card kind with its rules: order size and price, whether it has been researched and bought,
// and the purchase state the card panel draws.
#include "core/Ids.h"
#include "core/Records.h"
#include "world/UnLockState.h"

namespace Mirvane {

class ScratchcardRecord {
public:
    explicit ScratchcardRecord(const ScratchcardData& data) : data_(&data) {}
    const ScratchcardData& data() const { return *data_; }
    ScratchcardID id() const;

    // The largest (and default) order size of the kind's counter.
    int DefaultMakeCount() const;
    float MakeDiscount() const;
    int MakeMoney(int makeCount) const;
    bool CanMakeScratchcard(int makeCount) const;

    // No research needed ("null"), or its research item is done.
    bool IsUnlockScratchcard() const;
    bool CanUnlockScratchcard() const;
    // Its research could be started now: prerequisite met, not yet researched, and the player
    // owns the kind's price.
    bool IsCanUnlockScratchcard() const;
    // Bought; the first kind always is.
    bool IsUnLock() const;
    void SetIsUnLock(bool bought);
    // Buys the kind, or offers the VIP bonus when the money is short.
    void UnlockScratchcard();
    UnLockState CurrentState() const;

    int RecordMakeCount() const;
    void SetRecordMakeCount(int count);
    // The kind is not on its counter's shelf, or is there with nothing left.
    bool IsLack() const;

private:
    const ScratchcardData* data_;
};

}  // namespace Mirvane
