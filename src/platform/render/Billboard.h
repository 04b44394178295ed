#pragma once
// A camera-facing square: what a particle is drawn as.
#include "platform/math/Vector.h"

namespace sw {

struct Billboard {
    Vector3 position;
    float size = 1;  // world units across
    Color color;
};

}  // namespace sw
