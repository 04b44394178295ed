#include "platform/render/ShadowFit.h"

#include <cmath>
#include <vector>

namespace sw {
namespace {
constexpr float kExtentStep = 2.0f;  // extents grow in these steps, so the texel size holds still
}

ShadowFit FitShadowMap(const Matrix4x4& inv, Vector3 sunDirection, const Bounds& scene,
                       float maxDistance, int resolution) {
    ShadowFit fit;
    if (scene.IsEmpty() || resolution <= 0)
        return fit;
    Vector3 dir = sunDirection.Normalized();
    if (dir.SqrLength() < 0.5f)
        return fit;

    // The parts of the four edges of the view volume that pass through the scene's height band.
    std::vector<Vector3> points;
    const float minY = scene.min.y - 0.01f, maxY = scene.max.y + 0.01f;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            Vector3 a = inv.MultiplyPointProjective({x, y, -1});
            Vector3 b = inv.MultiplyPointProjective({x, y, 1});
            Vector3 d = b - a;
            float length = d.Length();
            if (length < 1e-6f)
                continue;
            float t0 = 0, t1 = 1;
            if (std::fabs(d.y) > 1e-6f) {
                float ta = (minY - a.y) / d.y, tb = (maxY - a.y) / d.y;
                t0 = std::max(t0, std::min(ta, tb));
                t1 = std::min(t1, std::max(ta, tb));
            } else if (a.y < minY || a.y > maxY) {
                continue;
            }
            // The distance counts from where the view enters the scene: an orthographic camera
            // may stand anywhere behind it.
            t1 = std::min(t1, t0 + maxDistance / length);
            if (t0 > t1)
                continue;
            points.push_back(a + d * t0);
            points.push_back(a + d * t1);
        }
    if (points.empty())
        return fit;

    Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    Matrix4x4 lightView =
        Matrix4x4::TRS({}, Quaternion::LookRotation(dir, up), Vector3::One()).Inverse();
    Bounds seen, all;
    for (Vector3 p : points)
        seen.Encapsulate(lightView.MultiplyPoint(p));
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{i & 1 ? scene.max.x : scene.min.x, i & 2 ? scene.max.y : scene.min.y,
                       i & 4 ? scene.max.z : scene.min.z};
        all.Encapsulate(lightView.MultiplyPoint(corner));
    }
    // No need to cover what lies outside the scene, nor what the camera cannot see.
    float minX = std::max(seen.min.x, all.min.x), maxX = std::min(seen.max.x, all.max.x);
    float minYs = std::max(seen.min.y, all.min.y), maxYs = std::min(seen.max.y, all.max.y);
    if (minX >= maxX || minYs >= maxYs)
        return fit;

    float extent = std::ceil(std::max(maxX - minX, maxYs - minYs) / kExtentStep) * kExtentStep;
    float texel = extent / static_cast<float>(resolution);
    float cx = std::floor((minX + maxX) * 0.5f / texel) * texel;
    float cy = std::floor((minYs + maxYs) * 0.5f / texel) * texel;
    float half = extent * 0.5f;
    Matrix4x4 proj =
        Matrix4x4::Ortho(cx - half, cx + half, cy - half, cy + half, all.min.z - 1, all.max.z + 1);
    fit.valid = true;
    fit.viewProjection = proj * lightView;
    fit.texelWorld = texel;
    return fit;
}

}  // namespace sw
