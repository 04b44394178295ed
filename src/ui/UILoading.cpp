/*
 * Drives the bar from 0 to full with one tween; its completion closes the panel, and OnClose
 * starts play.
 */
#include "ui/UILoading.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiText.h"

namespace Mirvane {

void UILoading::OnInit(const std::shared_ptr<sw::UiPanelData>& data) {
    UIBase::OnInit(data);
    Data<UILoadingData>();
    sliderProgress_ = sw::FindWidget<sw::Slider>(gameObject(), "Bg/sliderProgress");
    texProgress_ = sw::FindWidget<sw::UiText>(gameObject(), "Bg/texProgress");
    // Writes the starting 0% at once, so the template's own values do not show before the tween's
    // first step.
    Show(slider);
    sw::tween::Float(slider, 1, kSeconds, [this](float value) { Show(value); })
        .SetLink(this)
        .OnComplete([this] { UIManager::Instance().CloseUI(this); });
}

void UILoading::Show(float progress) {
    slider = progress;
    if (sliderProgress_)
        sliderProgress_->SetValueWithoutNotify(slider);
    // The cast cuts the fraction off, so 0.999 reads 99% and 100% appears only when progress
    // reaches 1.
    if (texProgress_)
        texProgress_->SetText(std::to_string(static_cast<int>(slider * 100)) + "%");
}

void UILoading::OnClose() {
    UIBase::OnClose();
    // Tied to closing, not to the tween, so play also starts if something else closes the panel.
    RunPlayStart();
}

SW_REGISTER_COMPONENT(UILoading);

}  // namespace Mirvane
