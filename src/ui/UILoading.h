#pragma once
// The loading panel between start-up and play: a bar that fills over a fixed 3 s (all data is
// loaded before it opens; it measures nothing), then closes, and its closing starts play (the
// HUD, offline income, the cars, ... in the play start's order).
#include "core/UIBase.h"

namespace sw {
class Slider;
class UiText;
}  // namespace sw

namespace Mirvane {

class UILoadingData : public sw::UiPanelData {};

class UILoading : public UIBase {
public:
    static constexpr float kSeconds = 3;

    // The progress shown, 0 to 1.
    float slider = 0;

    // The back key does not cut start-up short: play starts when the bar is full.
    void OnBackKey() override {}

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void Show(float progress);

    sw::Slider* sliderProgress_ = nullptr;
    sw::UiText* texProgress_ = nullptr;
};

}  // namespace Mirvane
