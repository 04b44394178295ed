#pragma once
// A scroll view: its content (a child of the viewport, usually grown by a layout group) moves
// under a drag and the wheel, kept within the viewport (clamped, or with an elastic overshoot
// that springs back), and glides on after a flick, slowing down. Pair the viewport with a
// RectMask so rows outside it are neither drawn nor tapped.
//
//     ScrollRect (+ RectMask, an Image to catch drags between rows)
//       └ Content (VerticalLayoutGroup, fitHeight)
//           └ Row, Row, ...
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetRef.h"

namespace sw {

enum class ScrollMovement : uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerTarget {
public:
    RectTransform* content() const { return content_.Get(*this); }
    void SetContent(RectTransform* r) { content_.Set(r); }
    void SetContentPath(std::string path) { content_.SetPath(std::move(path)); }
    // The content's parent; the scroll view itself unless set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_.Set(r); }
    void SetViewportPath(std::string path) { viewport_.SetPath(std::move(path)); }

    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    ScrollMovement movementType() const { return movement_; }
    void SetMovementType(ScrollMovement m) { movement_ = m; }
    // Seconds an elastic overshoot takes to settle.
    void SetElasticity(float seconds) { elasticity_ = std::max(0.01f, seconds); }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of the glide's speed left after one second.
    void SetDecelerationRate(float r) { decelerationRate_ = mathf::Clamp01(r); }
    // Canvas units one wheel notch moves.
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    // Canvas units a second (the content's movement).
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 1 shows the top of the content, 0 its bottom; 0 shows the left, 1 the right. They need a
    // layout first (UiSystem::Layout) to know the sizes.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);

    bool TakesDrag() const override { return true; }
    bool TakesScroll() const override { return true; }
    void OnBeginDrag(const UiPointerEvent& e) override;
    void OnDrag(const UiPointerEvent& e) override;
    void OnEndDrag(const UiPointerEvent&) override { dragging_ = false; }
    void OnScroll(float steps, Vector2 position) override;

protected:
    void LateUpdate() override;

private:
    Vector2 ViewSize() const;
    // The content's rectangle in the viewport (units, y up) were it placed at `position`.
    Rect ContentRect(Vector2 position) const;
    // How far the content at `position` must move to sit within the viewport.
    Vector2 Offset(Vector2 position) const;
    void Place(Vector2 position);

    WidgetRef<RectTransform> content_, viewport_;
    bool vertical_ = true, horizontal_ = false;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 60;

    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
    Vector2 velocity_, previous_;
    bool hasPrevious_ = false;
};

}  // namespace sw
