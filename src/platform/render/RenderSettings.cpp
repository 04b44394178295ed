/*
 * Turns a quality tier into changes to existing settings, and into its name.
 */
#include "platform/render/RenderSettings.h"

namespace sw {

// Works on its own copy and sets just what the tier changes, so the result can depend on the level
// before: Mid after High keeps vsyncCount 2, Mid after Low keeps 0.
RenderSettings ApplyQuality(RenderSettings s, QualityTier tier) {
    switch (tier) {
        case QualityTier::Low:
            s.pixelLightCount = 2;
            s.antiAliasing = 0;
            s.shadows = ShadowQuality::Off;
            s.vsyncCount = 0;  // shadow resolution unchanged
            break;
        case QualityTier::Mid:
            s.pixelLightCount = 2;
            s.antiAliasing = 2;
            s.shadows = ShadowQuality::Hard;
            s.shadowResolution = 1024;  // vsync unchanged
            break;
        case QualityTier::High:
            s.pixelLightCount = 4;
            s.antiAliasing = 8;
            s.shadows = ShadowQuality::Soft;
            s.shadowResolution = 2048;
            s.vsyncCount = 2;
            break;
    }
    return s;
}

std::string_view ToString(QualityTier tier) {
    switch (tier) {
        case QualityTier::Low:
            return "Low";
        case QualityTier::Mid:
            return "Mid";
        case QualityTier::High:
            return "High";
    }
    // Reached just when a number outside the enum was cast to it.
    return "?";
}

}  // namespace sw
