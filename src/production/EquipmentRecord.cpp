/*
 * Works out the level, price, discount and productivity of one piece of equipment from its data
 * row and its saved level. The record holds no level of its own: the getters read it from the
 * save, so a separate record built on the same row sees the same state. Upgrading checks once
 * before the camera flight and again on arrival, and only the second check leads to payment.
 */
#include "production/EquipmentRecord.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "platform/base/Log.h"
#include "production/ProductionIds.h"
#include "progression/ResearchValues.h"
#include "world/CameraMoves.h"
#include "world/MapEffects.h"

namespace Mirvane {
namespace {

// 流水线1减少花费1: each line has two cost researches, eight items apart.
constexpr int kFirstCostResearch = 110055;
constexpr int kResearchesPerLine = 8;

}  // namespace

PipelineID EquipmentRecord::Pipeline() const {
    // Text that names no pipeline becomes None instead of failing.
    return TryParseEnum<PipelineID>(data_->PipelineID).value_or(PipelineID::None);
}

int EquipmentRecord::GetLevel() const {
    return Save::Get(keys::Equipment, data_->ID, Save::Within{1, double(data_->MaxLevel)});
}

void EquipmentRecord::SetLevel(int level) {
    Save::Set(keys::Equipment, data_->ID, level);
}

// With UpgradePrice 100, AddMultiple 1.5 and level 3, the base is 225; a 10 percent reduction
// takes off 22 (22.5 cut down), leaving 203.
int EquipmentRecord::GetUpgradePrice() const {
    double growth = std::pow(static_cast<double>(data_->AddMultiple), GetLevel() - 1);
    int base = static_cast<int>(growth * data_->UpgradePrice);
    float reduction = GetReduceRate(Pipeline());
    return base - static_cast<int>(reduction / 100.0f * static_cast<float>(base));
}

float EquipmentRecord::GetReduceRate(PipelineID pipelineID) {
    if (!IsLine(pipelineID)) {
        sw::log::Error("EquipmentData:GetReduceRate " + std::string(EnumName(pipelineID)) +
                       " 发生错误 ");
        return 0;
    }
    // Index 0 reads items 110055 and 110056, index 1 reads 110063 and 110064.
    int first = kFirstCostResearch + kResearchesPerLine * GetIndex(pipelineID);
    return ResearchValue(static_cast<ResearchItemID>(first)) +
           ResearchValue(static_cast<ResearchItemID>(first + 1));
}

bool EquipmentRecord::CanUpgrade() const {
    return DataManager::Instance().Money() >= GetUpgradePrice();
}

float EquipmentRecord::CurrentProductivity() const {
    // Level 1 adds nothing; each level above it adds AddEfficiency once.
    return data_->AddEfficiency * static_cast<float>(GetLevel() - 1);
}

void EquipmentRecord::UpgradeLevel() {
    if (!CanUpgrade() || IsMaxLevel())
        return;
    // The callback keeps the data pointer, not this, because the record may be gone when the
    // flight ends.
    const EquipmentData* data = data_;
    MoveCameraToBuilding(LayerID::流水线装备, IdNumber(data->ID) - 1, [data] {
        // Priced on arrival, at the level it still has; flights asked for by a held button
        // while the last level was being paid for buy nothing once the money is short.
        EquipmentRecord record(*data);
        if (record.IsMaxLevel() || !record.CanUpgrade())
            return;
        PlayMapParticle(data->ID);
        // Pay before raising the level, since the price is computed from the saved level.
        DataManager::Instance().UseMoney(record.GetUpgradePrice());
        record.SetLevel(record.GetLevel() + 1);
        EventManager::Instance().Send(EventID::Upgrade, {LayerID::流水线区, record.Pipeline()});
        HoldCameraWhilePanelsOpen();
    });
}

}  // namespace Mirvane
