/*
 * Dims the screen around one target and runs the caller's action when the finger on it is pressed.
 * Opening stores the data and the press count; each update then works out the hole again and moves
 * ring and finger, so they follow a moving target. A press runs the action and uses up one count,
 * and the last one closes the panel.
 */
#include "guide/UIFinger.h"

#include <algorithm>

#include "core/UIManager.h"
#include "core/Util.h"
#include "guide/FingerPlacement.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace Mirvane {
namespace tween = sw::tween;

namespace {
constexpr float kSpotSide = 220;  // around an object in the shop: the ring's size
}  // namespace

SW_REGISTER_COMPONENT(UIFinger);
SW_REGISTER_COMPONENT(UIGuideMask);

void UIFinger::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    mask_ = sw::FindWidget<sw::UiImage>(gameObject(), "Mask");
    // Same order as the pieces in Spotlight, which pairs shades and pieces by index.
    const char* sides[] = {"Mask/Below", "Mask/Above", "Mask/Left", "Mask/Right"};
    for (size_t i = 0; i < shades_.size(); ++i)
        shades_[i] = sw::FindWidget<sw::UiImage>(gameObject(), sides[i]);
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
    // A ClickTimes of 0 or less counts as 1; otherwise Press would return early and the finger
    // could never close itself.
    clicksLeft_ = std::max(1, data_->ClickTimes);
    if (mask_)
        mask_->gameObject().SetActive(data_->MaskType != UIFingerType::None);
    for (sw::UiImage* shade : shades_)
        if (shade)
            Util::FadeMaskIn(*shade, 0.7f, 0.25f);
    if (ring_)
        ring_->gameObject().SetActive(data_->MaskType == UIFingerType::Mask);
    // Places shades, ring and finger right away, not one update later.
    Update();
}

void UIFinger::Update() {
    if (!data_)
        return;
    Spotlight(PointerHole(data_->Pos.Get(), data_->Is3DObj, kSpotSide));
    // Without a point the ring and finger stay where they last stood.
    if (auto at = PointerTarget(data_->Pos.Get(), data_->Is3DObj, data_->Offset)) {
        StandAt(ring_, *at);
        if (finger_)
            StandAt(&finger_->transform(), *at);
    }
}

void UIFinger::Spotlight(const std::optional<sw::Rect>& hole) {
    sw::UiSystem& ui = sw::UiSystem::Instance();
    const sw::Vector2 screen = ui.ScreenSize() / ui.CanvasScale();
    // No hole yet: the first shade covers everything, the others nothing.
    const float x0 = hole ? std::clamp(hole->x, 0.0f, screen.x) : 0;
    // The lower bound x0 keeps widths from going negative: a hole wholly past the right edge gives
    // x0 = x1 = screen.x.
    const float x1 = hole ? std::clamp(hole->xMax(), x0, screen.x) : screen.x;
    const float y0 = hole ? std::clamp(hole->y, 0.0f, screen.y) : screen.y;
    const float y1 = hole ? std::clamp(hole->yMax(), y0, screen.y) : screen.y;
    // On a 1000 by 600 canvas, a hole from (400, 200) to (600, 300) gives 1000x200 below, 1000x300
    // above, and 400x100 on each side.
    const sw::Rect pieces[] = {{0, 0, screen.x, y0},
                               {0, y1, screen.x, screen.y - y1},
                               {0, y0, x0, y1 - y0},
                               {x1, y0, screen.x - x1, y1 - y0}};
    for (size_t i = 0; i < shades_.size(); ++i) {
        auto* rect =
            shades_[i] ? shades_[i]->gameObject().GetComponent<sw::RectTransform>() : nullptr;
        if (!rect)
            continue;
        // Anchors and pivot at the bottom-left corner let a piece's x, y, width and height be used
        // directly.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({pieces[i].width, pieces[i].height});
        rect->SetAnchoredPosition({pieces[i].x, pieces[i].y});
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
