#pragma once
// Child and ancestor lookups by name.
#include <string_view>

#include "platform/scene/Transform.h"

namespace Mirvane::TransformHelper {

// The direct child of that name, else the first match depth-first through each child in order.
inline sw::Transform* FindChild(const sw::Transform& trans, std::string_view goName) {
    return trans.Find(goName);
}
// The nearest ancestor of that name.
inline sw::Transform* FindParent(const sw::Transform& trans, std::string_view goName) {
    return trans.FindAncestor(goName);
}

}  // namespace Mirvane::TransformHelper
