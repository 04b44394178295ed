#pragma once
// The order panel of one card kind on its line: the player picks an order size in steps of 50,
// up to the kind's default size, and pays for it (the first order after the tutorial is free).
// Placing the order starts the line or queues the order; an order that starts at once is
// followed by the offer to finish it.
#include <memory>

#include "core/Ids.h"
#include "core/LayerID.h"
#include "core/Records.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIProductionOrderData : public sw::UiPanelData {
public:
    ScratchcardID s_data = ScratchcardID::None;
    LayerID layerID = LayerID::架子区;
    NumberID numberID = NumberID::None;
};

class UIProductionOrder : public UIBase {
public:
    static constexpr int minCount = 50;
    static constexpr int changeCount = 50;
    int count = minCount;
    int maxCount = minCount;

    void RefreshUI();
    void Up();
    void Down();
    void UnMake();
    void BeginMake();
    void DoEvent(EventID eventID, const EventArgs& param) override;

    sw::Button* upButton() const { return bntUp; }

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void Place(ScratchcardID card, PipelineID line, int size);

    const ScratchcardData* card_ = nullptr;
    uint64_t closeListener_ = 0, makeListener_ = 0, unMakeListener_ = 0, upListener_ = 0,
             downListener_ = 0;
    sw::Transform* Bg = nullptr;
    sw::UiImage* Mask = nullptr;
    sw::GameObject* particle = nullptr;
    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texQuantiry = nullptr;
    sw::UiText* texOdds = nullptr;
    sw::UiText* texTopPrize = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::Button* bntClose = nullptr;
    sw::Button* bntMake = nullptr;
    sw::UiText* texMakePrice = nullptr;
    sw::GameObject* texFree = nullptr;
    sw::GameObject* makeCash = nullptr;  // the coin beside the price
    sw::Button* bntUnMake = nullptr;
    sw::UiText* texUnMakePrice = nullptr;
    sw::Button* bntUp = nullptr;
    sw::Button* bntDown = nullptr;
    sw::UiText* texCount = nullptr;
};

}  // namespace Mirvane
