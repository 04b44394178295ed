#pragma once
// The tutorial's hold-to-speed-up button: held, the shop runs five times as fast (walking,
// animations, game-time timers); let go, at normal speed. Production counts real time, so its
// orders finish no sooner. A paused game (time scale 0) stays paused. Closing the panel puts
// the speed back to normal.
#include <memory>

#include "core/UIBase.h"
#include "platform/bt/Node.h"
#include "platform/bt/NodeRegistry.h"
#include "platform/ui/Button.h"

namespace Mirvane {

class SpeedUpBtn : public sw::Button {
public:
    static constexpr float kFastScale = 5;

    void OnPress(const sw::UiPointerEvent& e) override;
    void OnRelease(const sw::UiPointerEvent& e) override;
};

class UISpeedUp : public UIBase {
public:
    sw::GameObject* Dialog = nullptr;
    SpeedUpBtn* bntSpeedUp = nullptr;

protected:
    void OnInit(const std::shared_ptr<sw::UiPanelData>& data) override;
    void OnClose() override;
};

// Tutorial task: shows the speed-up button (on the canvas level) or takes it away.
class SetSpeedUpButton : public sw::bt::Action {
public:
    bool show = false;

    static void Declare(sw::bt::NodeSpec<SetSpeedUpButton>& fields) {
        fields.Field("show", &SetSpeedUpButton::show);
    }

protected:
    sw::bt::Status OnUpdate() override;
};

}  // namespace Mirvane
