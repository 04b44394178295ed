#include "guide/UIFingerWeak.h"

#include "core/UIManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace Mirvane {
namespace tween = sw::tween;

SW_REGISTER_COMPONENT(UIFingerWeak);

namespace {

// Screen pixels (top-left, y down) to canvas units (bottom-left, y up).
sw::Vector2 ScreenToCanvas(sw::Vector2 screen) {
    sw::UiSystem& ui = sw::UiSystem::Instance();
    const float scale = ui.CanvasScale();
    const sw::Vector2 size = ui.ScreenSize();
    return {screen.x / scale, (size.y - screen.y) / scale};
}

void PlaceAt(sw::Transform* widget, sw::Vector2 canvasPoint) {
    if (!widget)
        return;
    if (auto* rect = widget->gameObject().GetComponent<sw::RectTransform>()) {
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition(canvasPoint);
    }
}

}  // namespace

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
        sw::Color c = mask_->color();
        c.a = 0;
        mask_->SetColor(c);
        if (dim)
            tween::To([m = mask_] { return m->color().a; },
                      [m = mask_](float a) {
                          sw::Color k = m->color();
                          k.a = a;
                          m->SetColor(k);
                      },
                      0.7f, 0.25f)
                .SetEase(tween::Ease::Linear)
                .SetUpdate(true)
                .SetLink(mask_);
    }
    if (ring_)
        ring_->gameObject().SetActive(data_->MaskType == UIFingerType::Mask);
    if (finger_) {
        finger_->gameObject().SetActive(data_->ShowFinger);
        finger_->SetLocalScale({data_->SceleSize, data_->SceleSize, 1});
        // A gentle tap-tap so the eye finds it.
        tween::Kill(finger_);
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
    sw::GameObject* target = data_ ? data_->Pos.Get() : nullptr;
    if (!target)
        return std::nullopt;
    sw::Vector2 screen;
    if (data_->Is3DObj) {
        sw::Camera* camera = sw::Camera::main();
        if (!camera)
            return std::nullopt;
        const sw::Vector3 p = camera->WorldToScreenPoint(target->transform().position());
        if (p.z < camera->nearClip())
            return std::nullopt;
        screen = {p.x, p.y};
    } else {
        const auto* rect = target->GetComponent<sw::RectTransform>();
        if (!rect)
            return std::nullopt;
        const sw::Rect r = rect->screenRect();
        screen = {r.x + r.width / 2, r.y + r.height / 2};
    }
    const sw::Vector2 canvas = ScreenToCanvas(screen);
    return sw::Vector2{canvas.x + data_->Offset.x, canvas.y + data_->Offset.y};
}

void UIFingerWeak::Place() {
    if (std::optional<sw::Vector2> at = TargetPoint()) {
        PlaceAt(ring_, *at);
        PlaceAt(finger_, *at);
    }
}

void UIFingerWeak::Update() {
    if (!data_ || !isOpen())
        return;
    const bool touching = !sw::Input::Instance().pointers().empty();
    if (touchedAtOpen_ && !touching)
        touchedAtOpen_ = false;
    const bool done = data_->action ? data_->action() : (touching && !touchedAtOpen_);
    if (done || !data_->Pos) {
        UIManager::Instance().CloseUI(this);
        return;
    }
    Place();
}

}  // namespace Mirvane
