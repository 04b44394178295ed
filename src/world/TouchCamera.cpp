/*
 * Turns pointer and zoom events into panning and zooming of the camera on the same object. One
 * pointer owns the drag at a time: Down claims it, Move pans once the threshold is reached, and Up
 * or Cancel gives it back. Panning and new limits both end in Clamp, while OnZoom limits the size
 * itself and leaves the position alone.
 */
#include "world/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Mirvane {

using sw::Vector2;
using sw::Vector3;

SW_REGISTER_COMPONENT(TouchCamera);

void TouchCamera::OnEnable() {
    // The world layer hears pointers the interface did not claim.
    pointer_ = sw::Input::Instance().AddPointerListener(
        sw::InputLayer::World, [this](const sw::PointerEvent& e) { return OnPointer(e); }, 100);
    zoom_ = sw::Input::Instance().AddZoomListener(
        sw::InputLayer::World, [this](const sw::ZoomEvent& e) { return OnZoom(e); }, 100);
}

void TouchCamera::OnDisable() {
    pointer_.Reset();
    zoom_.Reset();
    // A release that comes while disabled is not heard. Without this reset the old pointer id
    // would stay claimed and later presses would be ignored.
    dragging_ = false;
    dragPointer_ = -1;
}

sw::Camera* TouchCamera::Cam() const {
    return gameObject().GetComponent<sw::Camera>();
}

// Applies at once, pulling in a camera that is now outside. Each minimum must not exceed its
// maximum, as std::clamp requires.
void TouchCamera::SetLimits(const TouchLimits& limits) {
    limits_ = limits;
    Clamp();
}

bool TouchCamera::OnPointer(const sw::PointerEvent& e) {
    sw::Camera* cam = Cam();
    if (!cam)
        return false;
    switch (e.phase) {
        case sw::PointerPhase::Down:
            if (dragPointer_ < 0) {
                dragPointer_ = e.pointerId;
                dragging_ = false;
                last_ = e.position;
            }
            return false;
        case sw::PointerPhase::Move: {
            if (e.pointerId != dragPointer_ || !touchEnabled)
                return false;
            Vector2 fromPress = e.position - e.pressPosition;
            // Travel is measured from the press point: (5, 6) is about 7.8 and stays a press, (6,
            // 6) is about 8.5 and starts a drag. Once dragging, coming back near the press point
            // does not end it.
            if (!dragging_ && std::hypot(fromPress.x, fromPress.y) < kDragThreshold)
                return false;
            dragging_ = true;
            // Keep the ground point under the finger where it was grabbed.
            auto before = cam->ScreenToPlane(last_);
            // Both points are projected before the camera moves, so they share one view. A grabbed
            // x of 10 now at 12 shifts the camera by -2.
            auto after = cam->ScreenToPlane(e.position);
            last_ = e.position;
            if (before && after) {
                Vector3 delta = *before - *after;
                transform().SetPosition(transform().position() + Vector3{delta.x, 0, delta.z});
                Clamp();
            }
            return false;
        }
        case sw::PointerPhase::Up:
        case sw::PointerPhase::Cancel:
            if (e.pointerId == dragPointer_) {
                dragPointer_ = -1;
                dragging_ = false;
            }
            return false;
    }
    return false;
}

bool TouchCamera::OnZoom(const sw::ZoomEvent& e) {
    sw::Camera* cam = Cam();
    // Rejecting scales of zero or less also protects the division below.
    if (!cam || !touchEnabled || e.scale <= 0)
        return false;
    // A scale above 1 zooms in: size 15 at scale 1.5 becomes 10. Under the default limits scale 2
    // would give 7.5 and is held at 10.
    cam->SetOrthographicSize(
        std::clamp(cam->orthographicSize() / e.scale, limits_.minSize, limits_.maxSize));
    return true;
}

void TouchCamera::Clamp() {
    Vector3 p = transform().position();
    p.x = std::clamp(p.x, limits_.min.x, limits_.max.x);
    // The limits are two-dimensional, so their y holds the camera's z; its height is left as it
    // is.
    p.z = std::clamp(p.z, limits_.min.y, limits_.max.y);
    transform().SetPosition(p);
    if (sw::Camera* cam = Cam())
        cam->SetOrthographicSize(
            std::clamp(cam->orthographicSize(), limits_.minSize, limits_.maxSize));
}

}  // namespace Mirvane
