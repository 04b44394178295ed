#pragma once
// The pop-in of a building just bought: shown flat, it springs up to full height.
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"

namespace Mirvane {

inline constexpr float kPopInSeconds = 0.5f;

inline void PopIn(sw::GameObject& model) {
    model.SetActive(true);
    model.transform().SetLocalScale({1, 0, 1});
    sw::tween::DOScaleY(model.transform(), 1, kPopInSeconds).SetEase(sw::tween::Ease::OutBounce);
}

}  // namespace Mirvane
