/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle. Pointer
 * input is turned into a fraction of the track's screen rectangle and goes through the same Set as
 * code does, so clamping, display and listeners behave alike. The track has to be laid out before
 * a press can be measured.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace sw {

SW_REGISTER_COMPONENT(Slider);

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    Set(value_, true);
    // Needed even when the value survives: 5 is half of 0 to 10 but a quarter of 0 to 20, and Set
    // returns early on an unchanged value.
    ShowValue();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    ShowValue();
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    ShowValue();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_.Set(r);
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_.Set(r);
    ShowValue();
}

float Slider::Constrain(float v) const {
    float c = std::clamp(v, min_, max_);
    return wholeNumbers_ ? std::round(c) : c;
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::Set(float v, bool notify) {
    float c = Constrain(v);
    // An unchanged value stops here, so a listener that sets the same value again does not loop.
    if (c == value_)
        return;
    value_ = c;
    ShowValue();
    if (notify)
        listeners_.Invoke(value_);
}

bool Slider::Horizontal() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    float n = normalizedValue();
    int axis = Horizontal() ? 0 : 1;
    auto along = [&](Vector2 v, float a) {
        (axis == 0 ? v.x : v.y) = a;
        return v;
    };
    if (RectTransform* fill = fillRect()) {
        // At 0.3 a reversed slider fills from 0.7 to 1 and puts the handle at 0.7. Across the axis
        // both parts keep the full 0 to 1 span.
        Vector2 min = along({0, 0}, Reversed() ? 1 - n : 0);
        Vector2 max = along({1, 1}, Reversed() ? 1 : n);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect()) {
        float at = Reversed() ? 1 - n : n;
        handle->SetAnchors(along({0, 0}, at), along({1, 1}, at));
    }
}

const RectTransform* Slider::Track() const {
    for (RectTransform* part : {handleRect(), fillRect()})
        if (part && part->transform().parent())
            if (auto* t = part->transform().parent()->gameObject().GetComponent<RectTransform>())
                return t;
    return gameObject().GetComponent<RectTransform>();
}

void Slider::FollowPointer(Vector2 screen) {
    const RectTransform* track = Track();
    if (!track)
        return;
    const Rect& r = track->screenRect();
    Vector2 p = screen - grabOffset_;
    // Screen y grows downward, so the vertical fraction is measured up from the bottom edge, yMax.
    float n = Horizontal() ? (r.width > 0 ? (p.x - r.x) / r.width : 0)
                           : (r.height > 0 ? (r.yMax() - p.y) / r.height : 0);
    n = mathf::Clamp01(n);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPress(const UiPointerEvent& e) {
    Selectable::OnPress(e);
    // Clears the last grab, so a press on the track brings the handle's centre to the pointer.
    grabOffset_ = {};
    if (RectTransform* h = handleRect(); h && h->screenRect().Contains(e.position)) {
        const Rect& hr = h->screenRect();
        Vector2 centre{hr.x + hr.width / 2, hr.y + hr.height / 2};
        // Grabbed 6 pixels right of centre, the handle keeps those 6 pixels through the drag
        // instead of jumping.
        grabOffset_ = Horizontal() ? Vector2{e.position.x - centre.x, 0}
                                   : Vector2{0, e.position.y - centre.y};
        return;  // grabbing the handle does not move it
    }
    FollowPointer(e.position);
}

void Slider::OnDrag(const UiPointerEvent& e) {
    // The slider may be turned off in the middle of a drag.
    if (interactable())
        FollowPointer(e.position);
}

}  // namespace sw
