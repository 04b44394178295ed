#pragma once
// The game camera: orthographic by default (size = half the visible height in world units),
// placed and turned by its object's transform, looking along +Z. Screen points are drawable
// pixels from the top-left corner, the same space as pointer events.
#include <cstdint>
#include <optional>

#include "platform/math/Matrix4x4.h"
#include "platform/scene/Component.h"

namespace sw {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr Color kDefaultBackground = {0.78f, 0.88f, 0.96f, 1};

    // The enabled camera whose object is tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool o) { orthographic_ = o; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    float fieldOfView() const { return fieldOfView_; }  // degrees, vertical, when perspective
    void SetFieldOfView(float f) { fieldOfView_ = f; }
    float nearClip() const { return nearClip_; }
    float farClip() const { return farClip_; }
    void SetClipPlanes(float nearClip, float farClip) {
        nearClip_ = nearClip;
        farClip_ = farClip;
    }
    // Bit n set: objects on layer n are drawn. 0 draws nothing but the background.
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u;
    }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    // Of the screen this camera draws to.
    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const { return pixelWidth() / pixelHeight(); }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // x, y in screen pixels; z is the distance in front of the camera along its forward axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the near plane through a screen point (for taps and ray casts).
    Ray ScreenPointToRay(Vector2 screen) const;
    // Where a screen point's ray meets the horizontal plane y = planeY, if it does.
    std::optional<Vector3> ScreenToPlane(Vector2 screen, float planeY = 0) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 10;
    float fieldOfView_ = 60;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    uint32_t cullingMask_ = kEverything;
    Color backgroundColor_ = kDefaultBackground;
};

}  // namespace sw
