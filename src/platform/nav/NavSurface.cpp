/*
 * Each component hands its box to the build geometry with its object's local-to-world matrix:
 * surfaces as a walkable top on their graph, obstacles whole.
 */
#include "platform/nav/NavSurface.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace sw {

void NavSurface::AppendTo(NavGeometry& geometry) const {
    geometry.AddBoxTop(transform().localToWorldMatrix(), center_, size_, graph_);
}

void NavObstacle::AppendTo(NavGeometry& geometry) const {
    geometry.AddObstacle(transform().localToWorldMatrix(), center_, size_);
}

SW_REGISTER_COMPONENT(NavSurface);
SW_REGISTER_COMPONENT(NavObstacle);

}  // namespace sw
