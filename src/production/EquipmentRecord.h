#pragma once
// A piece of line equipment: its level, the price of the next level (lowered by the line's
// cost research) and the productivity it adds.
#include "core/Ids.h"
#include "core/Records.h"

namespace Mirvane {

class EquipmentRecord {
public:
    explicit EquipmentRecord(const EquipmentData& data) : data_(&data) {}
    const EquipmentData& data() const { return *data_; }
    PipelineID Pipeline() const;

    int GetLevel() const;
    bool IsMaxLevel() const { return GetLevel() == data_->MaxLevel; }
    int GetUpgradePrice() const;
    // Percent off every equipment upgrade of the line, from its two cost researches.
    static float GetReduceRate(PipelineID pipelineID);
    bool CanUpgrade() const;
    // Cards a minute the equipment adds to its line.
    float CurrentProductivity() const;
    // Flies the camera to the equipment, then buys the next level on arrival.
    void UpgradeLevel();

private:
    void SetLevel(int level);

    const EquipmentData* data_;
};

}  // namespace Mirvane
