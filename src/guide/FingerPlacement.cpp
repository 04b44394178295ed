/*
 * Works out where a tutorial pointer and its spotlight go on the canvas. Both start from a screen
 * position in pixels, taken from a widget's rectangle or projected from an object in the shop,
 * then divide by the canvas scale and flip the y axis. An empty result means there is nowhere to
 * point, so callers must check it before using the value.
 */
#include "guide/FingerPlacement.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Mirvane {

std::optional<sw::Vector2> PointerTarget(const sw::GameObject* target, bool is3DObject,
                                         sw::Vector3 offset) {
    if (!target)
        return std::nullopt;
    sw::Vector2 screen;
    if (is3DObject) {
        sw::Camera* camera = sw::Camera::main();
        if (!camera)
            return std::nullopt;
        const sw::Vector3 p = camera->WorldToScreenPoint(target->transform().position());
        // Points behind the camera or closer than the near plane have no usable screen position.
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
    // Screen pixels (top-left, y down) to canvas units (bottom-left, y up).
    sw::UiSystem& ui = sw::UiSystem::Instance();
    const float scale = ui.CanvasScale();
    const sw::Vector2 size = ui.ScreenSize();
    // On a screen 1920 high with scale 2, pixel (200, 400) becomes (100, 760) before the offset.
    return sw::Vector2{screen.x / scale + offset.x, (size.y - screen.y) / scale + offset.y};
}

std::optional<sw::Rect> PointerHole(const sw::GameObject* target, bool is3DObject, float side) {
    constexpr float kMargin = 12;  // the button's own shadow and outline stay lit
    if (!target)
        return std::nullopt;
    if (is3DObject) {
        auto at = PointerTarget(target, true, {});
        if (!at)
            return std::nullopt;
        return sw::Rect{at->x - side / 2, at->y - side / 2, side, side};
    }
    const auto* rect = target->GetComponent<sw::RectTransform>();
    if (!rect)
        return std::nullopt;
    const sw::Rect r = rect->screenRect();
    sw::UiSystem& ui = sw::UiSystem::Instance();
    const float scale = ui.CanvasScale();
    // Screen y runs down, so the lower edge is yMax: with height 1920, scale 2 and yMax 400,
    // bottom is 760, and the hole starts at 748 after the margin.
    const float bottom = (ui.ScreenSize().y - r.yMax()) / scale;
    return sw::Rect{r.x / scale - kMargin, bottom - kMargin, r.width / scale + 2 * kMargin,
                    r.height / scale + 2 * kMargin};
}

void StandAt(sw::Transform* widget, sw::Vector2 canvasPoint) {
    if (!widget)
        return;
    if (auto* rect = widget->gameObject().GetComponent<sw::RectTransform>()) {
        // The anchors go to the corner first, since the anchored position is measured from them.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetAnchoredPosition(canvasPoint);
    }
}

}  // namespace Mirvane
