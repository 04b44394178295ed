#pragma once
// Physics layers are the objects' layers (GameObject::layer, 0..31); a mask is a bit set of them.
#include <cstdint>

namespace sw {

constexpr int kPhysicsLayerCount = 32;
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

}  // namespace sw
