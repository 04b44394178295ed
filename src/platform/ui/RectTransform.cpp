/*
 * Turns anchors, pivot and size into a rectangle inside a given parent, reading the position from
 * the object's Transform at each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/ComponentRegistry.h"

namespace sw {

SW_REGISTER_COMPONENT(RectTransform);

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector3 old = transform().localPosition();
    // The old z is written back because the anchored position covers x and y alone.
    transform().SetLocalPosition({p.x, p.y, old.z});
}

Vector2 RectTransform::PivotPoint(const Rect& parent) const {
    Vector2 anchorPivot{mathf::Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                        mathf::Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    Vector2 pos = anchoredPosition();
    return {parent.x + anchorPivot.x * parent.width + pos.x,
            parent.y + anchorPivot.y * parent.height + pos.y};
}

// Anchors 0 to 1 with a size of -20 in a parent 300 wide give 280; pivot 0.5 at position 0 lands
// on 150, so the left edge is 10.
Rect RectTransform::LocalRect(const Rect& parent) const {
    float w = (anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x;
    float h = (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y;
    Vector2 p = PivotPoint(parent);
    return {p.x - pivot_.x * w, p.y - pivot_.y * h, w, h};
}

}  // namespace sw
