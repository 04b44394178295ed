#pragma once
// The player's hand on the camera: drag to pan, pinch or wheel to zoom, kept within a pan
// boundary (the camera's x and z) and a zoom range (its orthographic size).
#include "platform/input/Input.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace sw {
class Camera;
}

namespace Mirvane {

struct TouchLimits {
    sw::Vector2 min{-120, -100};  // camera x, z
    sw::Vector2 max{100, 120};
    float minSize = 10;
    float maxSize = 20;
};

class TouchCamera : public sw::Component {
public:
    // Pixels a pointer must travel before a press becomes a drag (a tap stays a tap).
    static constexpr float kDragThreshold = 8;

    bool touchEnabled = true;

    void SetLimits(const TouchLimits& limits);
    const TouchLimits& limits() const { return limits_; }
    // Dragging right now.
    bool isDragging() const { return dragging_; }

    // Handlers, public so tests and the automation channel can drive them directly.
    bool OnPointer(const sw::PointerEvent& e);
    bool OnZoom(const sw::ZoomEvent& e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    sw::Camera* Cam() const;
    void Clamp();

    TouchLimits limits_;
    sw::InputSubscription pointer_, zoom_;
    int dragPointer_ = -1;
    bool dragging_ = false;
    sw::Vector2 last_;
};

}  // namespace Mirvane
