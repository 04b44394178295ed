#pragma once
// Where a widget sits inside its parent, in canvas units (the 1080 x 1920 reference, y up,
// origin at the parent's bottom-left corner): anchors as fractions of the parent, a pivot as a
// fraction of itself, a size added to the anchored span, and the position of the pivot from
// the anchors. The position and scale are the object's Transform's local position (x, y) and
// local scale, so the panel animations move and scale widgets with the ordinary tweens.
#include "platform/render/Canvas2D.h"
#include "platform/scene/GameObject.h"

namespace sw {

class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vector2 p) { pivot_ = p; }
    void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }
    void SetAnchoredPosition(Vector2 p);

    // Its rectangle (x, y = bottom-left) inside the parent's, before its own scale.
    Rect LocalRect(const Rect& parent) const;
    // The pivot's place inside the parent's rectangle.
    Vector2 PivotPoint(const Rect& parent) const;

    // Where it was last laid out on screen, in pixels from the top-left (tests and taps by path).
    const Rect& screenRect() const { return screenRect_; }
    void SetScreenRect(const Rect& r) { screenRect_ = r; }
    // The last layout's rectangle in the parent's units, and the screen pixels one unit of its
    // children spans (its own scale included): what drags convert pointer pixels with.
    const Rect& rect() const { return rect_; }
    Vector2 pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetLaidOut(const Rect& screen, const Rect& local, Vector2 pixelsPerUnit) {
        screenRect_ = screen;
        rect_ = local;
        pixelsPerUnit_ = pixelsPerUnit;
    }

private:
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Rect screenRect_, rect_;
    Vector2 pixelsPerUnit_{1, 1};
};

}  // namespace sw
