/*
 * Wires the rating prompt's buttons in OnInit, plays its opening scale in OnOpen and takes the
 * listeners back in OnClose. "No", the close button and the back key share OnCloseClick.
 */
#include "ui/UIFiveStar.h"

#include "ads/AdService.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"

namespace Mirvane {

void UIFiveStar::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UIFiveStarData>();
    Mask_ = sw::FindWidget<sw::UiImage>(gameObject(), "Mask");
    Bg_ = transform().Find("Bg");
    // Wired once: a second opening while open must not add the actions twice.
    auto wire = [this](const char* path, std::function<void()> action) {
        // The listener's number is kept beside its button because OnClose needs both to remove it;
        // a path without a button is skipped.
        if (auto* button = sw::FindWidget<sw::Button>(gameObject(), path))
            wired_.push_back({button, button->AddListener(std::move(action))});
    };
    wire("Bg/btnClose", [this] { OnCloseClick(); });
    wire("Bg/btnNo", [this] { OnCloseClick(); });
    wire("Bg/btnYes", [this] { OnYesClick(); });
}

void UIFiveStar::OnOpen(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnOpen(data);
    // Both are dereferenced for the animation, so a template lacking either opens without it.
    if (Mask_ && Bg_)
        Util::DoScaleWithMask(*Mask_, *Bg_, 0.8f);
}

void UIFiveStar::OnYesClick() {
    // The callback captures nothing, so it does not rely on this object; it closes the panel by
    // type after going to the store.
    CloseUI([] {
        Go2Store();
        UIManager::Instance().CloseUI<UIFiveStar>();
    });
}

void UIFiveStar::OnCloseClick() {
    ShrinkAndClose(Mask_, Bg_);
}

void UIFiveStar::OnClose() {
    UIBase::OnClose();
    for (const Wired& w : wired_)
        w.button->RemoveListener(w.listener);
    wired_.clear();
}

SW_REGISTER_COMPONENT(UIFiveStar);
SW_REGISTER_COMPONENT(UIEvaluate);

}  // namespace Mirvane
