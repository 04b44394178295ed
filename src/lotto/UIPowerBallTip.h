#pragma once
// The power-ball panel's help: the upper or the lower text, closed by the next press anywhere.
#include <memory>

#include "core/UIBase.h"

namespace sw {
class Transform;
class UiText;
}  // namespace sw

namespace Mirvane {

class UIPowerBallTipData : public sw::UiPanelData {
public:
    bool top = true;
};

class UIPowerBallTip : public UIBase {
public:
    sw::UiText* texTop = nullptr;
    sw::UiText* texBottom = nullptr;
    sw::Transform* Bg = nullptr;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnOpen(const std::shared_ptr<sw::UiPanelData>& data) override;
};

}  // namespace Mirvane
