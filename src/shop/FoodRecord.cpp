/*
 * Holds the rules of one food store: opening it, raising its level, and the income, price and
 * model stage that follow from that level. Progress is read from the save at each call. An upgrade
 * takes effect at once, while UnLock first sends the camera to the store and does the buying on
 * arrival. Some stores also depend on a research item, which IsUnLock asks and UnLock levels up.
 */
#include "shop/FoodRecord.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/LayerID.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "production/ProductionIds.h"
#include "progression/ResearchItemRecord.h"
#include "world/CameraMoves.h"
#include "world/MapEffects.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

// The word the ResearchId column holds for a store that needs no research. It is ordinary text,
// not an empty field.
constexpr std::string_view kNoResearch = "null";

// The camera position of the store's food area: its layer's number, else the store's own.
int CameraIndex(const FoodData& data, int number) {
    // Falls back to the store's own number when there is no map or the map has no such layer. Both
    // numbers count from 1 and the camera positions from 0.
    if (MapManager::HasInstance())
        if (LayerBase* layer = MapManager::Instance().GetLayer(data.ID))
            return static_cast<int>(layer->numberID) - 1;
    return number - 1;
}

}  // namespace

FoodRecord::FoodRecord(const FoodData& data)
    : data_(&data),
      id_(TryParseEnum<FoodID>(data.ID).value_or(FoodID::None)),
      number_(IdNumber(data.ID)) {}

const FoodData* FoodRecord::Find(FoodID id) {
    return DataManager::Instance().GetFoodData(id);
}

int FoodRecord::StoreLevel() {
    return Save::Get(keys::FoodStoreLevel);
}

// Read with 1 for the absent key, so the first unlock writes 2 (the two readings differ only
// before the key is first written).
int FoodRecord::GetFoodStoreLevel() {
    return Save::GetOr(keys::FoodStoreLevel, 1);
}

void FoodRecord::SetFoodStoreLevel(int level) {
    Save::Set(keys::FoodStoreLevel, level);
}

bool FoodRecord::CanUnlock() const {
    // With a store level of 1 only store 2 passes, so stores open strictly in order.
    return StoreLevel() + 1 == number_;
}

bool FoodRecord::RecordJustUnlock() const {
    return Save::Get(keys::GetFoodJustUnlock, data_->ID);
}

void FoodRecord::SetRecordJustUnlock(bool shown) {
    Save::Set(keys::GetFoodJustUnlock, data_->ID, shown);
}

bool FoodRecord::IsJustUnlock() {
    // Only the store that matches the saved level can pass, and the flag set below makes the
    // answer true just once.
    if (number_ != StoreLevel() || RecordJustUnlock())
        return false;
    SetRecordJustUnlock(true);
    return true;
}

bool FoodRecord::IsUnLock() const {
    // This asks the research item, not the saved store level. A ResearchId without a matching item
    // counts as locked.
    if (data_->ResearchId == kNoResearch)
        return true;
    const ResearchItemData* item = DataManager::Instance().GetResearchItemData(data_->ResearchId);
    return item && ResearchItemRecord(*item).IsUnlocked();
}

// Despite its name, this tells whether the money covers the unlock price. UnLock starts with it.
bool FoodRecord::CanLock() const {
    return DataManager::Instance().Money() >= data_->UnlockPrice;
}

int FoodRecord::GetLevel() const {
    return Save::Get(keys::FoodLevel, data_->ID, Save::Within{0, double(data_->MaxLevel)});
}

void FoodRecord::SetLevel(int level) {
    Save::Set(keys::FoodLevel, data_->ID, level);
}

bool FoodRecord::IsMaxLevel() const {
    return GetLevel() == data_->MaxLevel;
}

float FoodRecord::ExtraInCome() const {
    // Income grows by the same step each level: a DefaultNum of 10 and an AddNum of 5 give 25 at
    // level 3.
    return static_cast<float>(data_->DefaultNum + GetLevel() * data_->AddNum);
}

int FoodRecord::GetUpgradePrice() const {
    // Single precision, as the balance tables were worked out.
    float growth = std::pow(data_->multipleUpgrade, static_cast<float>(GetLevel()));
    // A price of 100 with a factor of 1.5 costs 225 at level 2. The cast drops any fraction, and
    // the product must fit an int.
    return static_cast<int>(static_cast<float>(data_->UpgradePrice) * growth);
}

bool FoodRecord::CanUpgradeLevel() const {
    return DataManager::Instance().Money() >= GetUpgradePrice();
}

int FoodRecord::GetModleLevel() const {
    // Supposing 3 stages and a MaxLevel of 30, each stage lasts 10 levels and level 25 is in stage
    // 2. A MaxLevel below the number of stages makes this 0, hence the check before dividing.
    int levelsPerStage = data_->MaxLevel / kModelStages;
    int stage = levelsPerStage == 0 ? 0 : GetLevel() / levelsPerStage;
    // The snack bar of the first tutorial shows its second stage as soon as it is upgraded.
    if (id_ == FoodID::Food_1 && GetLevel() > 0)
        stage = std::max(stage, 1);
    // At the top level the division gives one stage too many (30 / 10 = 3), so it is held to the
    // last one.
    return std::min(kModelStages - 1, stage);
}

void FoodRecord::UpgradeLevel() {
    if (!CanUpgradeLevel() || GetLevel() == data_->MaxLevel)
        return;
    // Pay before raising the level. The price depends on the level, so the other order would
    // charge for the following step.
    DataManager::Instance().UseMoney(GetUpgradePrice());
    SetLevel(GetLevel() + 1);
    EventManager::Instance().Send(EventID::Upgrade, {LayerID::食品区, id_});
}

void FoodRecord::UnLock() {
    if (!CanLock())
        return;
    AudioManager::Instance().PlaySound("YX_Unlock");
    // The callback runs after the flight, when this record may be gone. It therefore captures the
    // row's address and the id, not this.
    const FoodData* data = data_;
    FoodID id = id_;
    MoveCameraToBuilding(LayerID::食品区, CameraIndex(*data, number_), [data, id] {
        HoldCameraWhilePanelsOpen();
        SetFoodStoreLevel(GetFoodStoreLevel() + 1);
        // Levels up the same research item that IsUnLock asks about.
        if (data->ResearchId != kNoResearch)
            if (const ResearchItemData* item =
                    DataManager::Instance().GetResearchItemData(data->ResearchId))
                ResearchItemRecord(*item).DoLevelUp();
        DataManager::Instance().UseMoney(data->UnlockPrice);
        // Sent after the level is saved and the money taken, so listeners find both up to date.
        EventManager::Instance().Send(EventID::UnLockDevice, {LayerID::食品区, id});
        PlayMapParticle(data->ID);
    });
}

}  // namespace Mirvane
