#pragma once
// Where a tutorial pointer stands: the middle of a widget, or the screen point of an object in
// the shop, in canvas units from the bottom-left (the pointers' own RectTransforms are anchored
// there), plus an offset.
#include <optional>

#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

namespace Mirvane {

std::optional<sw::Vector2> PointerTarget(const sw::GameObject* target, bool is3DObject,
                                         sw::Vector3 offset);
// Stands the widget (anchored bottom-left) at the point.
void StandAt(sw::Transform* widget, sw::Vector2 canvasPoint);

}  // namespace Mirvane
