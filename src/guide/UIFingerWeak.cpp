/*
 * Points a pulsing finger at a target and closes itself. Opening applies the mask, ring and size
 * settings and starts the pulse; each update first decides whether to close and only then follows
 * the target. The data's own condition decides the closing or, without one, a new touch; a target
 * that is gone closes the finger either way.
 */
#include "guide/UIFingerWeak.h"

#include "core/UIManager.h"
#include "core/Util.h"
#include "guide/FingerPlacement.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"

namespace Mirvane {
namespace tween = sw::tween;

SW_REGISTER_COMPONENT(UIFingerWeak);

void UIFingerWeak::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    mask_ = sw::FindWidget<sw::UiImage>(gameObject(), "Mask");
    ring_ = transform().Find("Ring");
    finger_ = transform().Find("Finger");
}

void UIFingerWeak::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    data_ = std::dynamic_pointer_cast<UIFingerWeakData>(data);
    if (!data_)
        data_ = std::make_shared<UIFingerWeakData>();
    const bool dim = data_->MaskType != UIFingerType::None;
    if (mask_) {
        mask_->gameObject().SetActive(dim);
        if (dim)
            Util::FadeMaskIn(*mask_, 0.7f, 0.25f);
    }
    if (ring_)
        ring_->gameObject().SetActive(data_->MaskType == UIFingerType::Mask);
    if (finger_) {
        finger_->gameObject().SetActive(data_->ShowFinger);
        finger_->SetLocalScale({data_->SceleSize, data_->SceleSize, 1});
        // A gentle tap-tap so the eye finds it.
        tween::Kill(finger_);
        // Swings between the set size and 1.15 times it, 0.4 seconds each way, without end. The
        // Kill before it stops the pulse of an earlier opening, which would otherwise work on the
        // same scale.
        tween::DOScale(*finger_, data_->SceleSize * 1.15f, 0.4f)
            .SetEase(tween::Ease::InOutQuad)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetUpdate(true);
    }
    // The touch that opened the finger (a tap on "go") is not the one that sends it away.
    touchedAtOpen_ = !sw::Input::Instance().pointers().empty();
    Place();
}

std::optional<sw::Vector2> UIFingerWeak::TargetPoint() const {
    if (!data_)
        return std::nullopt;
    return PointerTarget(data_->Pos.Get(), data_->Is3DObj, data_->Offset);
}

void UIFingerWeak::Place() {
    if (std::optional<sw::Vector2> at = TargetPoint()) {
        StandAt(ring_, *at);
        StandAt(finger_, *at);
    }
}

void UIFingerWeak::Update() {
    if (!data_ || !isOpen())
        return;
    const bool touching = !sw::Input::Instance().pointers().empty();
    if (touchedAtOpen_ && !touching)
        touchedAtOpen_ = false;
    // With an action set, touches do not count. Without one, a touch held since opening is ignored
    // until an update sees no pointers; the next touch then closes the finger.
    const bool done = data_->action ? data_->action() : (touching && !touchedAtOpen_);
    if (done || !data_->Pos) {
        UIManager::Instance().CloseUI(this);
        return;
    }
    Place();
}

}  // namespace Mirvane
