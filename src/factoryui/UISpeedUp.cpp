/*
 * Raises the game's time scale while one on-screen button is held and sets it back to 1 on release
 * or when the panel closes. A behaviour-tree node opens or closes that panel, and the press and
 * release handlers share a helper that leaves a paused clock alone.
 */
#include "factoryui/UISpeedUp.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/UIManager.h"
#include "factoryui/PanelBits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(SpeedUpBtn);
SW_REGISTER_COMPONENT(UISpeedUp);

namespace {

constexpr float kPausedBelow = 0.000001f;

bool Paused() {
    return std::fabs(sw::World::Current().time().timeScale()) < kPausedBelow;
}

// Press and release both come through here, so a pause that begins while the button is held
// survives the release.
void SetScale(float scale) {
    if (!Paused())
        sw::World::Current().time().SetTimeScale(scale);
}

const bool kRegistered = [] {
    sw::bt::NodeRegistry::Register<SetSpeedUpButton>("SetSpeedUpButton");
    return true;
}();

}  // namespace

void SpeedUpBtn::OnPress(const sw::UiPointerEvent& e) {
    sw::Button::OnPress(e);
    AudioManager::Instance().PlaySound("YX_button");
    SetScale(kFastScale);
}

void SpeedUpBtn::OnRelease(const sw::UiPointerEvent& e) {
    sw::Button::OnRelease(e);
    SetScale(1);
}

void UISpeedUp::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Dialog = factory::Child(gameObject(), "Dialog");
    bntSpeedUp = factory::Widget<SpeedUpBtn>(gameObject(), "Dialog/bntSpeedUp");
    MuteClickSound(bntSpeedUp);  // the press itself sounds
}

void UISpeedUp::OnClose() {
    UIBase::OnClose();
    sw::World::Current().time().SetTimeScale(1);
}

sw::bt::Status SetSpeedUpButton::OnUpdate() {
    if (show)
        UIManager::Instance().OpenUI<UISpeedUp>(UILevel::Canvas);
    else
        UIManager::Instance().CloseUI<UISpeedUp>();
    // Succeeds at once: the tree does not wait for the player to press the button.
    return sw::bt::Status::Success;
}

}  // namespace Mirvane
