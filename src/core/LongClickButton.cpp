#include "core/LongClickButton.h"

#include "core/AudioManager.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace Mirvane {

void LongClickButton::OnPress(const sw::UiPointerEvent& e) {
    sw::Button::OnPress(e);
    AudioManager::Instance().PlaySound(kSound);
    _isClick = true;
    _interval = kFirstInterval;
    _clickTime = world().time().time();
    pointerId_ = e.pointerId;
    if (_action)
        _action();
}

void LongClickButton::Update() {
    if (!_isClick)
        return;
    // Let go anywhere (the routing may have handed the pointer to a drag): it stops at once.
    if (!sw::Input::Instance().FindPointer(pointerId_) || !interactable()) {
        _isClick = false;
        return;
    }
    double now = world().time().time();
    // A hair of slack: three 60 fps frames add up to a shade under 0.05 s, and a repeat that
    // waits for a fourth would run a third slower than it should.
    if (now - _clickTime + kTimeSlack < _interval)
        return;
    Fire();
    _clickTime = now;
    _interval -= kIntervalStep;
    // 0.1 itself is never used: 0.3, 0.2, then the fastest (a hair of slack for float steps).
    if (_interval <= kIntervalStep + 1e-4f)
        _interval = kFastestInterval;
}

void LongClickButton::Fire() {
    if (_action)
        _action();
    AudioManager::Instance().PlaySound(kSound);
}

void LongClickButton::OnDisable() {
    sw::Button::OnDisable();
    _isClick = false;
}

}  // namespace Mirvane
