/*
 * Fades the bubble in, types a line into it and turns presses into two flags, IsComplete and
 * CanNext. OnInit finds the widgets and subscribes to the pointer; OnOpen places the bubble and
 * hands the first key to ShowMsg when the fade ends. ShowMsg clears both flags for the new line,
 * and the reveal's callback sets IsComplete.
 */
#include "ui/UIDialog.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"

namespace Mirvane {

void UIDialog::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UIDialogData>();
    Dialog_ = sw::FindWidget<sw::FadeGroup>(gameObject(), "Dialog");
    txtMsg_ = sw::FindWidget<sw::UiText>(gameObject(), "Dialog/txtMsg");
    AudioManager::Instance().PlaySound("YX_DialogBox");
    // Watches every press without taking it: the tap still reaches what is under the finger.
    pointerSub_ = sw::Input::Instance().AddPointerListener(
        sw::InputLayer::UI,
        [this](const sw::PointerEvent& e) {
            const auto& held = sw::Input::Instance().pointers();
            // Only the first finger held counts, so a second finger added to a resting one does
            // not skip the line; with no held pointer listed, the press counts as well.
            const bool primary = held.empty() || held.front().pointerId == e.pointerId;
            if (e.phase == sw::PointerPhase::Down && primary)
                OnPointerDown();
            return false;
        },
        -1000);
}

void UIDialog::Place(bool atBottom) {
    auto* rect = Dialog_ ? Dialog_->gameObject().GetComponent<sw::RectTransform>() : nullptr;
    if (!rect)
        return;
    // Mirrored about the screen's middle: as far from the bottom edge as it stands from the top.
    const float y = std::abs(rect->anchoredPosition().y);
    const sw::Vector2 pivot = rect->pivot();
    const float edge = atBottom ? 0.0f : 1.0f;
    rect->SetAnchors({0.5f, edge}, {0.5f, edge});
    // The larger of the pivot and its mirror goes to the top, the smaller to the bottom, so
    // repeated calls agree: a pivot y of 0.2 becomes 0.8 at the top and 0.2 at the bottom.
    rect->SetPivot(
        {pivot.x, atBottom ? 1 - std::max(pivot.y, 1 - pivot.y) : std::max(pivot.y, 1 - pivot.y)});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, atBottom ? y : -y});
}

void UIDialog::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    std::string key = Data<UIDialogData>().Key;
    Place(Data<UIDialogData>().AtBottom);
    if (!Dialog_) {
        ShowMsg(key);
        return;
    }
    // Fades from the current alpha to 1 and starts typing only then; key is captured by value
    // because the callback runs after this call has returned.
    sw::tween::To([this] { return Dialog_->alpha(); }, [this](float a) { Dialog_->SetAlpha(a); }, 1,
                  0.2f)
        .SetEase(sw::tween::Ease::Linear)
        .SetUpdate(true)
        .SetLink(this)
        .OnComplete([this, key] { ShowMsg(key); });
}

void UIDialog::ShowMsg(const std::string& key) {
    IsComplete = false;
    CanNext = false;
    msgSpeed_ = false;
    if (!txtMsg_)
        return;
    txtMsg_->SetText("");  // stops a running line without its callback
    txtMsg_->SetKey(key);
    // Set before StartReveal, so a callback made during that call would still leave it false.
    msgSpeed_ = true;
    txtMsg_->StartReveal(Speed, [this] {
        IsComplete = true;
        msgSpeed_ = false;
    });
}

bool UIDialog::typing() const {
    return msgSpeed_ && txtMsg_ && txtMsg_->revealing();
}

void UIDialog::OnPointerDown() {
    if (!gameObject().activeInHierarchy())
        return;
    // Tested before the skip below: the press that completes a line finds IsComplete still false,
    // so CanNext takes another press.
    if (IsComplete)
        CanNext = true;
    if (typing())
        txtMsg_->SkipReveal();  // its callback completes the line
    msgSpeed_ = false;
}

void UIDialog::OnClose() {
    UIBase::OnClose();
    pointerSub_.Reset();
}

SW_REGISTER_COMPONENT(UIDialog);

}  // namespace Mirvane
