#pragma once
// Tapping a widget where it is drawn, for play tests on small worlds (GameHarness has its own):
// the layout runs first, then a press in one frame and the release in the next, through the
// real pointer input.
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRun.h"

namespace Mirvane::test {

// The middle of a widget where the next frame draws it.
inline sw::Vector2 MiddleOf(const sw::Transform& widget) {
    sw::UiSystem::Instance().Layout();
    const sw::Rect r = widget.gameObject().GetComponent<sw::RectTransform>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

inline void TapWidget(GameRun& run, const sw::Transform& widget) {
    const sw::Vector2 at = MiddleOf(widget);
    constexpr double kFrame = 1.0 / 30;
    sw::Input::Instance().PushPointer(sw::PointerPhase::Down, sw::kMousePointerId, at);
    run.StepSeconds(kFrame, kFrame);
    sw::Input::Instance().PushPointer(sw::PointerPhase::Up, sw::kMousePointerId, at);
    run.StepSeconds(kFrame, kFrame);
}

}  // namespace Mirvane::test
