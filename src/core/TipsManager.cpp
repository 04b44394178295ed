#include "core/TipsManager.h"

#include "core/LocalizationManager.h"
#include "platform/scene/World.h"
#include "platform/tween/Shortcuts.h"

namespace Mirvane {

void TipsManager::Init() {
    if (sw::Transform* found = transform().Find("TipBody"))
        _transBg = found;
    else
        _transBg = &world().CreateGameObject("TipBody", &transform())->transform();
    alpha_ = 0;
}

void TipsManager::ShowTips(std::string_view key) {
    message_ = LocalizationManager::Instance().GetValue(key);
    // Stop whatever the previous tip was doing, then start from the middle, invisible-small.
    sw::tween::Kill(_transBg);
    sw::tween::Kill(this);
    alpha_ = 1;
    _transBg->SetLocalPosition({0, 0, 0});
    _transBg->SetLocalScale({0, 0, 0});
    sw::tween::DOScale(*_transBg, 1, kPopSeconds).SetEase(sw::tween::Ease::OutBack);
    sw::tween::DOLocalMoveY(*_transBg, kRise, kFadeSeconds)
        .SetEase(sw::tween::Ease::Linear)
        .SetDelay(kHoldSeconds);
    sw::tween::To([this] { return alpha_; }, [this](float a) { alpha_ = a; }, 0.0f, kFadeSeconds)
        .SetEase(sw::tween::Ease::Linear)
        .SetDelay(kHoldSeconds)
        .SetTarget(this)
        .SetLink(this);
}

}  // namespace Mirvane
