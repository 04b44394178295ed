#pragma once
// The offer to finish a line's running order at once: for one diamond per started minute of
// production left, or for a rewarded advert while under half an hour is left. Past that the
// advert adds half an hour of production to the order instead. The price follows the order
// once a second.
#include <memory>

#include "core/Ids.h"
#include "core/LayerID.h"
#include "core/Records.h"
#include "core/UIBase.h"
#include "platform/timer/Timer.h"

namespace sw {
class Button;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIProductionOrderAdsData : public sw::UiPanelData {
public:
    ScratchcardID s_data = ScratchcardID::None;
    NumberID numberID = NumberID::None;
};

class UIProductionOrderAds : public UIBase {
public:
    sw::timer::Timer timer;
    PipelineID p_ID = PipelineID::None;
    ScratchcardID s_ID = ScratchcardID::None;
    const ScratchcardData* s_Data = nullptr;
    const PipelineData* p_Data = nullptr;
    bool canFinish = false;
    int dimondCoun = 0;

    void ShowAds();
    void UserDiamond();
    // Recomputes the time left and the price.
    void RefreshTime();

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void FinishOrder();

    uint64_t closeListener_ = 0, adsListener_ = 0, diamondListener_ = 0;
    sw::Transform* Bg = nullptr;
    sw::UiImage* Mask = nullptr;
    sw::GameObject* particleAds = nullptr;
    sw::GameObject* adBadge = nullptr;  // hidden while the tutorial finishes the order for free
    sw::GameObject* particle = nullptr;
    sw::UiImage* imgIcon = nullptr;
    sw::UiText* texName = nullptr;
    sw::UiText* texQuantiry = nullptr;
    sw::UiText* texOdds = nullptr;
    sw::UiText* texTopPrize = nullptr;
    sw::UiText* texPrice = nullptr;
    sw::Button* bntClose = nullptr;
    sw::Button* bntDiamondMake = nullptr;
    sw::UiText* texDiamond = nullptr;
    sw::UiText* texTime = nullptr;
    sw::Button* bntAds = nullptr;
    sw::GameObject* texReduceTime = nullptr;
    sw::GameObject* texFinish = nullptr;
};

// Opens the finish offer for the line's running order of the kind, at the pop-up level.
void OpenOrderFinish(ScratchcardID card, NumberID line);

}  // namespace Mirvane
