#pragma once
// One food store's row in the food panel: its name, level and income, what the next level adds,
// and the one button that fits the store: unlock (through its research), upgrade (held, it
// repeats), short of money, or the top level.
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

class UIFoodItem : public PoolObj {
public:
    FoodID f_ID = FoodID::None;
    const FoodData* f_Data = nullptr;

    void Init(FoodID id);
    void InitState();
    void RefreshUI();
    void UngradeLevel();
    void UnUngradeLevel();
    void Unlock();
    void MaxLevel();

    // The button a finger should point at: unlock while locked, else upgrade.
    sw::Transform* ButtonFor(bool upgrade) const;

    void DoEvent(EventID eventID, const EventArgs& param) override;
    void OnRecycle() override;

protected:
    void Awake() override;

private:
    void RestartEffect();

    sw::UiText* texName = nullptr;
    sw::UiText* texLevel = nullptr;
    sw::UiText* texIncome = nullptr;
    sw::UiText* texAddIncome = nullptr;
    sw::UiText* texUpgradePrice = nullptr;
    sw::UiText* texUnUpgradePrice = nullptr;
    sw::UiText* texUnlockPrice = nullptr;
    LongClickButton* bntUngrade = nullptr;
    sw::Button* bntUnUngrade = nullptr;
    sw::Button* bntUnlock = nullptr;
    sw::Button* bntMaxLevel = nullptr;
    sw::GameObject* particle = nullptr;
    sw::UiImage* imgIcon = nullptr;
};

}  // namespace Mirvane
