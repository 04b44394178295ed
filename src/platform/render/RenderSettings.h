#pragma once
// What the quality level sets, plus the light of the scene. The game sets these through
// Renderer::SetSettings; the window reads the frame pacing fields.
#include <string_view>

#include "platform/math/Vector.h"

namespace sw {

enum class ShadowQuality { Off, Hard, Soft };
enum class QualityTier { Low = 0, Mid = 1, High = 2 };

struct RenderSettings {
    int antiAliasing = 0;  // MSAA samples: 0, 2, 4 or 8 (clamped to what the device can do)
    ShadowQuality shadows = ShadowQuality::Off;
    int shadowResolution = 1024;  // texels along a side of the shadow map
    float shadowDistance = 60;    // world units of the view the shadow map covers at most
    int pixelLightCount = 2;      // kept for the quality table; one directional light is drawn
    int vsyncCount = 1;           // 0: no vertical sync, then targetFrameRate paces the loop
    int targetFrameRate = 60;
    bool operator==(const RenderSettings&) const = default;
};

// The quality table: what each level changes, everything else kept from `current`.
RenderSettings ApplyQuality(RenderSettings current, QualityTier tier);
std::string_view ToString(QualityTier tier);

// The sun and the sky. Directions are the way the light travels.
struct Lighting {
    Vector3 sunDirection = Vector3{0.45f, -0.8f, -0.2f}.Normalized();
    Color sunColor = {1.0f, 0.957f, 0.878f, 1};  // warm #FFF4E0
    float sunIntensity = 0.62f;
    Color skyColor = {0.867f, 0.922f, 1.0f, 1};       // #DDEBFF
    Color groundColor = {0.788f, 0.725f, 0.604f, 1};  // #C9B99A
    float hemisphereIntensity = 0.5f;
    Color ambientColor = {1, 1, 1, 1};
    float ambientIntensity = 0.12f;
    float shadowStrength = 0.55f;  // 1: shadowed parts get no sun at all
    bool operator==(const Lighting&) const = default;
};

}  // namespace sw
