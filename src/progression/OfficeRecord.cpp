/*
 * Holds the rules for levelling one office: reading the level, pricing the next one, and buying
 * it. The saved level drives price, prestige requirement and displayed figure, so all of them move
 * together when it changes.
 */
#include "progression/OfficeRecord.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/LayerID.h"
#include "core/Save.h"
#include "progression/GuideState.h"

namespace Mirvane {
const OfficeData* OfficeRecord::Find(OfficeID id) {
    return DataManager::Instance().GetOfficeData(id);
}

int OfficeRecord::GetLevel() const {
    return Save::Get(keys::GetOfficeLevel, data_->ID, Save::Within{0, double(data_->MaxLevel)});
}

void OfficeRecord::SetLevel(int level) {
    Save::Set(keys::GetOfficeLevel, data_->ID, level);
}

bool OfficeRecord::IsMaxLevel() const {
    return GetLevel() == data_->MaxLevel;
}

float OfficeRecord::UpgradeDiamond() const {
    return static_cast<float>(data_->DeafDiamond + GetLevel());
}

bool OfficeRecord::CanUpradeLevel() const {
    return DataManager::Instance().Diamond() >= UpgradeDiamond();
}

bool OfficeRecord::UpgradeIsFree() {
    // The saved flag is tested first; once it is set, the guide is no longer asked.
    return !Save::Get(keys::OfficeGuidance) && IsInGuide();
}

bool OfficeRecord::IsNeedPrestige() const {
    return !data_->AddPrestige.empty();
}

int OfficeRecord::UpgradePrestige() const {
    // The data carries an entry for every level below the top; past it there is no gate.
    int level = GetLevel();
    if (level < 0 || level >= static_cast<int>(data_->AddPrestige.size()))
        return 0;
    // Indexed by the current level, so with entries 0, 50 and 100 an office at level 1 needs 50
    // for its next step.
    return data_->AddPrestige[static_cast<size_t>(level)];
}

bool OfficeRecord::EnoughPrestige() const {
    return DataManager::Instance().Prestige() >= UpgradePrestige();
}

float OfficeRecord::AllNum() const {
    float change = data_->AddNum * static_cast<float>(GetLevel());
    return data_->Type == 1 ? data_->DeafNum + change : data_->DeafNum - change;
}

void OfficeRecord::UpgradeLevel() {
    if (!CanUpradeLevel() || GetLevel() == data_->MaxLevel)
        return;
    // Payment must come before the level is raised, because the price follows the level: with
    // DeafDiamond 5 at level 2 it is 7, and afterwards it would read 8.
    if (!UpgradeIsFree())
        DataManager::Instance().UseDiamond(UpgradeDiamond());
    SetLevel(GetLevel() + 1);
    EventManager::Instance().Send(EventID::Upgrade, {LayerID::办公室});
}

}  // namespace Mirvane
