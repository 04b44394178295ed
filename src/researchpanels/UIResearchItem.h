#pragma once
// One research level record's row: icon, name, what it adds, its level and bar, and either the
// top-level mark or the price with the button that fits (buy, short of diamonds, or the
// advert offer when money is short).
#include "core/PoolObj.h"
#include "core/Records.h"

namespace sw {
class Button;
class GameObject;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class LongClickButton;

class UIResearchItem : public PoolObj {
public:
    const ResearchData* Data = nullptr;

    // number 0 shows none (epic rows).
    void Init(const ResearchData& record, int number);
    void RefreshUI();
    // One level, paid in diamonds (epic) or money; nothing at the top or when short.
    void Buy();

    void DoEvent(EventID eventID, const EventArgs& param) override;
    void OnRecycle() override;

protected:
    void Awake() override;

private:
    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texNum = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texDes = nullptr;
    sw::UiText* texLevel = nullptr;
    sw::UiImage* imgFill = nullptr;
    sw::UiText* texBuff = nullptr;
    sw::GameObject* imgMax = nullptr;
    LongClickButton* btnBuy = nullptr;
    sw::UiImage* imgCurrency = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::Button* btnUnBuy = nullptr;
    sw::UiText* texUnPrice = nullptr;
    sw::GameObject* objAd = nullptr;
};

}  // namespace Mirvane
