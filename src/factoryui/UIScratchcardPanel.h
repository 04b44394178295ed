#pragma once
// A counter's card panel: one row per card kind the counter sells and how full its shelf is.
// The arrows step to the neighbouring counter (the counter manager moves the camera and shows
// that counter here).
#include <memory>
#include <vector>

#include "core/Ids.h"
#include "core/Records.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIScratchcardItem;

class UIScratchcardPanelData : public sw::UiPanelData {
public:
    CounterID counter = CounterID::None;
};

class UIScratchcardPanel : public UIBase {
public:
    const CounterData* data = nullptr;

    void InitState(CounterID counter);
    void RefreshUI();
    void RefreshItem();
    void SetMaxFaceTip();
    // The kind's row, or null after logging that it is not in this panel.
    UIScratchcardItem* GetItem(ScratchcardID id);
    const std::vector<UIScratchcardItem*>& scratchcardItems() const { return items_; }

    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void RecycleRows();

    std::vector<UIScratchcardItem*> items_;
    uint64_t closeListener_ = 0, leftListener_ = 0, rightListener_ = 0;
    sw::Transform* Bg = nullptr;
    sw::UiImage* Mask = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texCapaclty = nullptr;
    sw::UiImage* imgCapaclty_F = nullptr;
    sw::Button* bntLeft = nullptr;
    sw::Button* bntRight = nullptr;
    sw::Button* bntClose = nullptr;
    sw::Transform* rtContent = nullptr;
};

}  // namespace Mirvane
