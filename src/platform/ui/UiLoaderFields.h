#pragma once
// Field readers the widget loaders share, on top of platform/loaders/LoaderFields.h.
#include <initializer_list>
#include <string>

#include "platform/loaders/LoaderFields.h"
#include "platform/ui/LayoutGroup.h"

namespace sw {
class Selectable;
}

namespace sw::loaders {

FieldSetter Vec2(std::function<void(Vector2)> set);
FieldSetter String(std::function<void(std::string)> set);
// A number for every side, or [left, right, top, bottom].
FieldSetter PaddingValue(std::function<void(Padding)> set);

// The members every pressable widget has ("interactable", "pressedColor", "sink", "target":
// the path of the graphic tinted while held), then the widget's own through `fields`.
bool ReadSelectable(Selectable& s, const nlohmann::json& node, std::initializer_list<Field> fields,
                    std::string& error);

}  // namespace sw::loaders
