#pragma once
// The lotto stage's upgrade panel: two diamond tracks, the prize pool and marketing, each
// with its level, its gain per level, and an upgrade button (held, it repeats) that turns
// into its grey twin when the diamonds run short and into a "max" badge at the top level.
// Offered from the power-ball panel.
#include <memory>

#include "core/Ids.h"
#include "core/UIBase.h"

namespace sw {
class Button;
class Transform;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class LongClickButton;

class UILottoStagePanel : public UIBase {
public:
    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;
    sw::Button* bntClose = nullptr;
    sw::Button* bntTip = nullptr;
    // The prize-pool track.
    sw::UiText* texPrizeLevel = nullptr;
    sw::UiText* texCurrentPrice = nullptr;
    sw::UiText* texAddtPrice = nullptr;
    LongClickButton* bntPrizeUpgrade = nullptr;
    sw::UiText* texPrizePrice = nullptr;
    sw::Button* bntUnPrizeUpgrade = nullptr;
    sw::UiText* texUnPrizePrice = nullptr;
    sw::Button* bntPrizeMax = nullptr;
    // The marketing track.
    sw::UiText* texHotLevel = nullptr;
    sw::UiText* texCurrentRate = nullptr;
    sw::UiText* texAddtRate = nullptr;
    LongClickButton* bntHotUpgrade = nullptr;
    sw::UiText* texHotPrice = nullptr;
    sw::Button* bntUnHotUpgrade = nullptr;
    sw::UiText* texUnHotPrice = nullptr;
    sw::Button* bntHotMax = nullptr;

    void RefreshUI();
    void DoEvent(EventID eventID, const EventArgs& param) override;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    struct Track {
        LottoStageID id;
        sw::UiText* level;
        sw::UiText* gain;
        LongClickButton* upgrade;
        sw::UiText* price;
        sw::Button* unaffordable;
        sw::UiText* unaffordablePrice;
        sw::Button* max;
    };
    void RefreshTrack(const Track& track);
    Track PrizeTrack() const;
    Track HotTrack() const;
};

// The upgrade panel's help: scales in over the dimmed shop, closed by the next press.
class UILottoStageTipPanel : public UIBase {
public:
    sw::UiImage* Mask = nullptr;
    sw::Transform* Bg = nullptr;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
};

}  // namespace Mirvane
