#pragma once
// The rating prompt the task chain opens now and then until the player has rated the game:
// "yes" opens the game's store page (and stops the prompts), "no" and the close button let it
// shrink away.
#include <functional>
#include <vector>

#include "core/UIBase.h"

namespace sw {
class Button;
class UiImage;
}  // namespace sw

namespace Mirvane {

class UIFiveStarData : public sw::UiPanelData {};

class UIFiveStar : public UIBase {
public:
    void OnBackKey() override { OnCloseClick(); }

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;

private:
    void OnYesClick();
    void OnCloseClick();

    sw::UiImage* Mask_ = nullptr;
    sw::Transform* Bg_ = nullptr;
    struct Wired {
        sw::Button* button;
        uint64_t listener;
    };
    std::vector<Wired> wired_;
};

// The second rating panel (a row of stars): no flow of the game opens it.
class UIEvaluateData : public sw::UiPanelData {};
class UIEvaluate : public UIBase {};

}  // namespace Mirvane
