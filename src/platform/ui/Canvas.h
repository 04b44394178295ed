#pragma once
// The root of a widget tree. A screen canvas lays its tree out over the whole window, in
// units of the 1080 x 1920 portrait reference scaled to fit; screen canvases draw in order of
// level (0 the HUD, 2 the pop-up panels, 100 the tutorial overlays: higher on top), then in
// the order they came on.
//
// A world canvas hangs over a 3D object (a price button on a building): its tree, the size of
// its RectTransform, is drawn flat at the screen point of its object's position plus an
// offset, with the RectTransform's pivot there, so it always faces the camera. It is hidden
// while that point is behind the camera, draws under every screen canvas (the nearer world
// canvases on top), and takes the pointer like any other canvas.
#include "platform/scene/GameObject.h"

namespace sw {

enum class CanvasMode : uint8_t { Screen, World };

class Canvas : public Component {
public:
    static constexpr int kCommonLevel = 0;
    static constexpr int kPopUpLevel = 2;
    static constexpr int kCanvasLevel = 100;

    int level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    uint64_t sequence() const { return sequence_; }

    CanvasMode mode() const { return mode_; }
    void SetMode(CanvasMode m) { mode_ = m; }
    // World canvases: world units from the object's position to the tree's pivot.
    Vector3 worldOffset() const { return worldOffset_; }
    void SetWorldOffset(Vector3 o) { worldOffset_ = o; }
    // World canvases: how big a canvas unit is against a screen canvas's (1: the same).
    float pixelScale() const { return pixelScale_; }
    void SetPixelScale(float s) { pixelScale_ = s; }
    // World canvases: positive makes the tree follow the camera's zoom, at pixelScale when the
    // orthographic size is this; 0 keeps it the same size on screen at any zoom.
    float zoomReference() const { return zoomReference_; }
    void SetZoomReference(float orthographicSize) { zoomReference_ = orthographicSize; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int level_ = kCommonLevel;
    uint64_t sequence_ = 0;
    CanvasMode mode_ = CanvasMode::Screen;
    Vector3 worldOffset_;
    float pixelScale_ = 1;
    float zoomReference_ = 0;
};

}  // namespace sw
