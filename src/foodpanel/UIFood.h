#pragma once
// The food panel: one row per food store in table order and the extra every customer's bill
// carries from food. Opened by a tap on an unlocked food area and by a task's go action.
#include <vector>

#include "core/Ids.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIFoodItem;

class UIFood : public UIBase {
public:
    std::vector<UIFoodItem*> items;

    void RefreshUI();
    // The row of that store; null (with an error) when there is none.
    UIFoodItem* GetItem(FoodID id) const;
    void ClearItems();
    void Close();
    void OnBackKey() override { Close(); }
    // Brings the store's row to the top of the list.
    void ScrollTo(const UIFoodItem& item);

    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;
    sw::UiText* texExtraIncome = nullptr;
    sw::Button* bntClose = nullptr;
    sw::Transform* rtContent = nullptr;
    uint64_t closeListener_ = 0;
};

}  // namespace Mirvane
