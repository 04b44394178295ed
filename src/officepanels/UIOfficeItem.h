#pragma once
// One office's row: level, current figure and the next level's gain, the diamond price, and one
// state: the top level, the prestige the next level needs, upgrade (held, it repeats) or short
// of diamonds. The info button explains the office.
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

class UIOfficeItem : public PoolObj {
public:
    void Init(const OfficeData& office);
    void RefreshUI();
    void OnUpgradeClick();
    void OnUnUpgradeClick();
    void OnNeedPrestigeClick();
    void OnInfoClick();
    // The office tutorial's pseudo-button with the player's prestige.
    void ShowGuidePrestige(bool show);

    OfficeID id() const { return id_; }
    const OfficeData* data() const { return data_; }
    sw::Transform* UpgradeButton() const;

    void DoEvent(EventID eventID, const EventArgs& param) override;
    void OnRecycle() override;

protected:
    void Awake() override;
    // The office tutorial's end makes the level paid again with no event of its own: the
    // price follows at the next frame.
    void Update() override;

private:
    void ReplayParticle();

    const OfficeData* data_ = nullptr;
    OfficeID id_ = OfficeID::None;
    bool shownFree_ = false;  // the upgrade button reads Free
    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texLevel = nullptr;
    sw::UiText* texNum = nullptr;
    sw::UiText* texAddNum = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::GameObject* upgradeDiamond = nullptr;  // the diamond beside the price
    sw::UiText* texUnPrice = nullptr;
    sw::UiText* texNeed = nullptr;
    sw::UiText* texGuidePrestige = nullptr;
    LongClickButton* bntUpgrade = nullptr;
    sw::Button* bntUnUpgrade = nullptr;
    sw::Button* bntNeed = nullptr;
    sw::Button* bntInfo = nullptr;
    sw::GameObject* bntGuidePrestige = nullptr;
    sw::GameObject* objMax = nullptr;
    sw::GameObject* particle = nullptr;
};

}  // namespace Mirvane
