#pragma once
// Where a tutorial pointer stands: the middle of a widget, or the screen point of an object in
// the shop, in canvas units from the bottom-left (the pointers' own RectTransforms are anchored
// there), plus an offset.
#include <optional>

#include "platform/math/Vector.h"
#include "platform/render/Canvas2D.h"
#include "platform/scene/GameObject.h"

namespace Mirvane {

std::optional<sw::Vector2> PointerTarget(const sw::GameObject* target, bool is3DObject,
                                         sw::Vector3 offset);
// The spotlight's hole, in canvas units from the bottom-left: the widget's rectangle with a
// margin, or a square of `side` around an object in the shop.
std::optional<sw::Rect> PointerHole(const sw::GameObject* target, bool is3DObject, float side);
// Stands the widget (anchored bottom-left) at the point.
void StandAt(sw::Transform* widget, sw::Vector2 canvasPoint);

}  // namespace Mirvane
