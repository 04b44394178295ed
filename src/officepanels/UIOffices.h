#pragma once
// The offices panel: one row per office in table order. Opened by a tap on the offices, by a
// task's go action and by the office tutorial, which first shows the player's prestige on the
// first row for a moment.
#include <vector>

#include "core/Ids.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class UiImage;
}  // namespace sw

namespace Mirvane {

class UIOfficeItem;

class UIOfficesData : public sw::UiPanelData {
public:
    bool IsGuide = false;
};

class UIOffices : public UIBase {
public:
    std::vector<UIOfficeItem*> items;

    // The row of that office; null (with an error) when there is none.
    UIOfficeItem* GetItem(OfficeID id) const;
    // Brings the office's row to the top when it sits lower than third.
    void ScrollTo(UIOfficeItem& item);
    void Close();
    void OnBackKey() override { Close(); }

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void RecycleRows();

    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;
    sw::Transform* rtContent = nullptr;
    sw::Button* btnClose = nullptr;
    uint64_t closeListener_ = 0;
};

}  // namespace Mirvane
