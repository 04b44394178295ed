#pragma once
// A research item with its progress: the level it reached, whether it is being researched and
// since when. Everything lives in save keys named after the item's ID.
#include "core/Records.h"

namespace Mirvane {

// The prerequisite rule: true when the building or item it names has reached the target. Type
// 1 counter, 2 production line, 3 food store (their current level), 5 research item (its
// level); any other type is never achieved.
bool IsAchive(const ConditionData& condition);

class ResearchItemRecord {
public:
    explicit ResearchItemRecord(const ResearchItemData& data) : data_(&data) {}
    const ResearchItemData& data() const { return *data_; }

    int Level() const;
    void SetLevel(int level);
    bool IsUnlocked() const { return Level() > 0; }
    // The start instant as an OLE Automation date; now while none is stored.
    double BuildDate() const;
    void SetBuildDate(double oleDate);
    bool InBuilding() const;
    void SetInBuilding(bool inBuilding);

    // Seconds still to go; 0 or less once the time is up (never clamped). The time run so far
    // follows the clock rule (TimeTool::WallElapsed): never negative.
    int RemainingTime() const;
    // A start later than now (the clock was set back) is moved to now and stored, so the
    // research runs on from here.
    void KeepStartInThePast();
    int CurDuration() const { return data_->Duration; }
    double CurPrice() const { return data_->Price; }
    // The one prerequisite that counts (the first); null when the item has none.
    const ConditionData* CurCondition() const;
    // No prerequisite, or it is achieved.
    bool IsConditionMet() const;

    // Level + 1, no longer in research, and the item's panels refresh.
    void DoLevelUp();

private:
    const ResearchItemData* data_;
};

}  // namespace Mirvane
