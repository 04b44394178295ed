/*
 * Shows one tip at a time by reusing a single view built in Init. Every call to ShowText sets the
 * text, fits the toast, cancels the running tweens and starts three new ones: pop, rise and fade.
 */
#include "core/TipsManager.h"

#include "core/LocalizationManager.h"
#include "platform/scene/World.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiText.h"

namespace Mirvane {

void TipsManager::Init() {
    view_ = BuildTipsView(gameObject());
    _transBg = view_.body;
    _txtMsg = view_.text;
    _canvasGroup = view_.fade;
    _canvasGroup->SetAlpha(0);
}

float TipsManager::alpha() const {
    return _canvasGroup->alpha();
}

void TipsManager::ShowTips(std::string_view key) {
    ShowText(LocalizationManager::Instance().GetValue(key));
}

void TipsManager::ShowText(std::string text, float holdSeconds) {
    message_ = std::move(text);
    _txtMsg->SetText(message_);
    FitToast(view_, message_);
    // Stop whatever the previous tip was doing, then start from the middle, invisible-small.
    sw::tween::Kill(_transBg);
    // Finds the fade tween through the SetTarget call below; a leftover fade would otherwise keep
    // lowering the new tip's alpha.
    sw::tween::Kill(_canvasGroup);
    _canvasGroup->SetAlpha(1);
    _transBg->SetLocalPosition({0, 0, 0});
    _transBg->SetLocalScale({0, 0, 0});
    sw::tween::DOScale(*_transBg, 1, kPopSeconds).SetEase(sw::tween::Ease::OutBack);
    // The delay runs alongside the pop: by default the pop ends at 0.25 s, and rise and fade run
    // from 0.75 to 1.25 s.
    sw::tween::DOLocalMoveY(*_transBg, kRise, kFadeSeconds)
        .SetEase(sw::tween::Ease::Linear)
        .SetDelay(holdSeconds);
    sw::FadeGroup* fade = _canvasGroup;
    sw::tween::To([fade] { return fade->alpha(); }, [fade](float a) { fade->SetAlpha(a); }, 0.0f,
                  kFadeSeconds)
        .SetEase(sw::tween::Ease::Linear)
        .SetDelay(holdSeconds)
        .SetTarget(fade)
        .SetLink(fade);
}

}  // namespace Mirvane
