#pragma once
// Where the sun's shadow map goes: a box seen from the sun that covers the part of the scene
// the camera sees (within the shadow distance), snapped to whole texels so that panning the
// camera does not make shadow edges crawl.
#include "platform/math/Matrix4x4.h"
#include "platform/render/Bounds.h"

namespace sw {

struct ShadowFit {
    bool valid = false;
    Matrix4x4 viewProjection;
    float texelWorld = 0;  // world units per texel
};

// cameraInverseViewProjection maps clip space back to the world; sceneBounds holds every
// object that may cast or receive.
ShadowFit FitShadowMap(const Matrix4x4& cameraInverseViewProjection, Vector3 sunDirection,
                       const Bounds& sceneBounds, float maxDistance, int resolution);

}  // namespace sw
