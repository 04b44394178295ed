#pragma once
// A research level record: a level bought step by step (money, or diamonds for epic records)
// and a bonus proportional to it. Paying is the caller's job.
#include "core/Records.h"

namespace Mirvane {

class ResearchRecord {
public:
    explicit ResearchRecord(const ResearchData& data) : data_(&data) {}
    const ResearchData& data() const { return *data_; }

    int GetLevel() const;
    void SetLevel(int level);
    bool IsMaxLevel() const { return GetLevel() == data_->MaxLevel; }
    float CurBuffValue() const { return data_->Value * static_cast<float>(GetLevel()); }
    // The next level's price: diamonds for an epic record, else money lowered by the
    // research-cost record's bonus percent.
    int CurPrice() const;
    // Level + 1, and the research level panel refreshes.
    void UpgradeLevel();

private:
    const ResearchData* data_;
};

}  // namespace Mirvane
