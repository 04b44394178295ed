/*
 * Maps world points to screen pixels and back for a camera that is registered with RenderScene
 * while enabled. World points pass through the view matrix, the projection and then the pixel
 * mapping. Screen points run that path backwards into a ray, which ScreenToPlane cuts with a
 * horizontal plane.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/render/RenderScene.h"
#include "platform/scene/GameObject.h"

namespace sw {

Camera* Camera::main() {
    return RenderScene::Instance().MainCamera();
}

void Camera::OnEnable() {
    RenderScene::Instance().AddCamera(this);
}
void Camera::OnDisable() {
    RenderScene::Instance().RemoveCamera(this);
}

float Camera::pixelWidth() const {
    return static_cast<float>(RenderScene::Instance().screenWidth());
}
float Camera::pixelHeight() const {
    return static_cast<float>(RenderScene::Instance().screenHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The camera's own scale never distorts the view.
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (!orthographic_)
        return Matrix4x4::Perspective(fieldOfView_, a, nearClip_, farClip_);
    float h = orthographicSize_, w = orthographicSize_ * a;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClip_, farClip_);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint(world);
    Vector4 clip = projectionMatrix() * Vector4(view, 1);
    // Keeps the divide finite when w is near zero. A point behind the camera still gets pixel
    // coordinates, so callers must check z.
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    float ndcX = clip.x / w, ndcY = clip.y / w;
    // y is flipped because pixels run downwards: at 1080 pixels high, ndcY 0.5 gives (0.5 - 0.25)
    // * 1080 = 270.
    return {(ndcX * 0.5f + 0.5f) * pixelWidth(), (0.5f - ndcY * 0.5f) * pixelHeight(), view.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    float ndcX = screen.x / pixelWidth() * 2 - 1;
    float ndcY = 1 - screen.y / pixelHeight() * 2;
    Matrix4x4 inv = viewProjectionMatrix().Inverse();
    // Depths -1 and 1 are the near and far planes; joining two points serves both projections.
    Vector3 nearPoint = inv.MultiplyPointProjective({ndcX, ndcY, -1});
    Vector3 farPoint = inv.MultiplyPointProjective({ndcX, ndcY, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

std::optional<Vector3> Camera::ScreenToPlane(Vector2 screen, float planeY) const {
    Ray ray = ScreenPointToRay(screen);
    // A ray nearly parallel to the plane would divide by almost zero.
    if (std::fabs(ray.direction.y) < 1e-6f)
        return std::nullopt;
    float t = (planeY - ray.origin.y) / ray.direction.y;
    // Behind the near plane counts too: an orthographic ray may start below the ground.
    if (!orthographic_ && t < 0)
        return std::nullopt;
    return ray.GetPoint(t);
}

}  // namespace sw
