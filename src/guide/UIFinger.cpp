#include "guide/UIFinger.h"

#include "core/UIManager.h"
#include "core/Util.h"
#include "guide/FingerPlacement.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"

namespace Mirvane {
namespace tween = sw::tween;

SW_REGISTER_COMPONENT(UIFinger);
SW_REGISTER_COMPONENT(UIGuideMask);

void UIFinger::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    mask_ = sw::FindWidget<sw::UiImage>(gameObject(), "Mask");
    ring_ = transform().Find("Ring");
    finger_ = sw::FindWidget<sw::Button>(gameObject(), "Finger");
    if (finger_)
        finger_->AddListener([this] { Press(); });
}

void UIFinger::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    data_ = std::dynamic_pointer_cast<UIFingerData>(data);
    if (!data_)
        data_ = std::make_shared<UIFingerData>();
    clicksLeft_ = std::max(1, data_->ClickTimes);
    if (mask_) {
        mask_->gameObject().SetActive(data_->MaskType != UIFingerType::None);
        Util::FadeMaskIn(*mask_, 0.7f, 0.25f);
    }
    if (ring_)
        ring_->gameObject().SetActive(data_->MaskType == UIFingerType::Mask);
    Update();
}

void UIFinger::Update() {
    if (!data_)
        return;
    if (auto at = PointerTarget(data_->Pos.Get(), data_->Is3DObj, data_->Offset)) {
        StandAt(ring_, *at);
        if (finger_)
            StandAt(&finger_->transform(), *at);
    }
}

void UIFinger::Press() {
    if (!data_ || clicksLeft_ <= 0)
        return;
    if (data_->OnClick) {
        auto click = data_->OnClick;  // the action may close panels, this one included
        click();
    }
    if (--clicksLeft_ == 0)
        UIManager::Instance().CloseUI(this);
}

}  // namespace Mirvane
