#pragma once
// One piece of a line's equipment in the line panel: its level, the productivity it gives and
// adds, and the upgrade button, held to keep buying levels while the money lasts. A row the
// player cannot pay for offers the VIP bonus instead; a row at its top level shows only the
// max-level badge. Rows are pooled ("UIEquipmentItem").
#include "core/Ids.h"
#include "core/PoolObj.h"
#include "core/Records.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class LongClickButton;

class UIEquipmentItem : public PoolObj {
public:
    const EquipmentData* data = nullptr;
    PipelineID p_ID = PipelineID::None;

    void Init(const EquipmentData& equipment, PipelineID line);
    void RefreshUI();
    void UpgradeLevel();
    void UnUpgradeLevel();
    void MaxLevel();

    void DoEvent(EventID eventID, const EventArgs& param) override;
    void OnRecycle() override;

    LongClickButton* upgradeButton() const { return bntUpgrade; }

protected:
    void Awake() override;

private:
    sw::UiText* texName = nullptr;
    sw::UiText* texCurrentLevel = nullptr;
    sw::UiText* texCurrentProductivity = nullptr;
    sw::UiText* texAddProductivity = nullptr;
    sw::UiText* texUpgradePrice = nullptr;
    sw::UiText* texUnUpgradePrice = nullptr;
    sw::UiImage* imgIcon = nullptr;
    LongClickButton* bntUpgrade = nullptr;
    sw::Button* bntUnUpgrade = nullptr;
    sw::Button* bntMaxLevel = nullptr;
    sw::GameObject* particle = nullptr;
};

}  // namespace Mirvane
