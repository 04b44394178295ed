/*
 * Moves the content by writing its anchored position from drags, the wheel and the per-frame step
 * in LateUpdate. A drag places the content relative to where the press began, while LateUpdate
 * measures its speed; once the drag ends, LateUpdate spends that speed on a glide or springs an
 * overshoot back. Offset is the shared bounds check, and it relies on the viewport's last laid-out
 * rectangle, so sizes mean nothing before a layout. OnDrag does nothing unless OnBeginDrag came
 * first.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace sw {
namespace {

// A spring's critically damped step toward a target (the elastic bounce back).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // SetElasticity keeps the time at 0.01 or more, so this cannot divide by zero.
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for a positive step, so a long frame does not
    // blow up. From 100 toward 0 at rest, with 0.1 s and a 0.02 s frame, x is 0.4, decay about
    // 0.67 and the result about 94.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

// Overshoot shrinks the further the content is pulled: a rubber band.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // The result nears the view size but stays below it: in a view of 1000, a pull of 100 shows as
    // about 52.
    float pulled = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return pulled * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

SW_REGISTER_COMPONENT(ScrollRect);

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get(*this))
        return v;
    return gameObject().GetComponent<RectTransform>();
}

Vector2 ScrollRect::ViewSize() const {
    RectTransform* v = viewport();
    return v ? Vector2{v->rect().width, v->rect().height} : Vector2{};
}

// LocalRect answers for the current position, so the result is shifted by the difference; a
// candidate position can be tested without moving the content.
Rect ScrollRect::ContentRect(Vector2 position) const {
    RectTransform* c = content();
    if (!c)
        return {};
    Vector2 view = ViewSize();
    Rect r = c->LocalRect({0, 0, view.x, view.y});
    Vector2 now = c->anchoredPosition();
    r.x += position.x - now.x;
    r.y += position.y - now.y;
    return r;
}

// In a view 500 high, content 800 high with its bottom at -350 has its top at 450, so the offset
// is 50 upward. An axis that is not scrolled gets 0.
Vector2 ScrollRect::Offset(Vector2 position) const {
    if (movement_ == ScrollMovement::Unrestricted)
        return {};
    Vector2 view = ViewSize();
    Rect c = ContentRect(position);
    Vector2 offset;
    if (horizontal_) {
        // Narrower than the view: held at the left.
        if (c.width <= view.x || c.x > 0)
            offset.x = -c.x;
        else if (c.xMax() < view.x)
            offset.x = view.x - c.xMax();
    }
    if (vertical_) {
        // Shorter than the view: held at the top.
        if (c.height <= view.y || c.yMax() < view.y)
            offset.y = view.y - c.yMax();
        else if (c.y > 0)
            offset.y = -c.y;
    }
    return offset;
}

void ScrollRect::Place(Vector2 position) {
    if (RectTransform* c = content())
        c->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(const UiPointerEvent& e) {
    RectTransform* c = content();
    if (!c)
        return;
    dragging_ = true;
    // A new drag stops the glide left from the last one.
    velocity_ = {};
    // From where the finger went down, so the row under it stays under it.
    pointerStart_ = e.pressPosition;
    contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const UiPointerEvent& e) {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!dragging_ || !c || !v)
        return;
    // Pointer positions are screen pixels and the content moves in canvas units; an axis with no
    // scale yet stays still rather than dividing by zero.
    Vector2 ppu = v->pixelsPerUnit();
    Vector2 moved = e.position - pointerStart_;
    // Screen y runs down, canvas y up.
    Vector2 delta{horizontal_ && ppu.x > 0 ? moved.x / ppu.x : 0,
                  vertical_ && ppu.y > 0 ? -moved.y / ppu.y : 0};
    Vector2 position = contentStart_ + delta;
    Vector2 offset = Offset(position);
    // This puts the content back at the edge; the elastic case below then gives back a shrunken
    // part of the overshoot.
    position += offset;
    if (movement_ == ScrollMovement::Elastic) {
        Vector2 view = ViewSize();
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(view, axis));
    }
    Place(position);
}

void ScrollRect::OnScroll(float steps, Vector2) {
    RectTransform* c = content();
    if (!c)
        return;
    // Rolling away shows what is above: the content moves down.
    Vector2 position = c->anchoredPosition();
    if (vertical_)
        position.y -= steps * scrollSensitivity_;
    else if (horizontal_)
        position.x += steps * scrollSensitivity_;
    // The wheel cancels a glide and is held to the bounds at once, so it has no elastic overshoot.
    velocity_ = {};
    Place(position + Offset(position));
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    // Unscaled time keeps the scrolling independent of the game's time scale.
    float dt = world().time().unscaledDeltaTime();
    if (!c || dt <= 0)
        return;
    Vector2 position = c->anchoredPosition();
    if (!dragging_) {
        Vector2 offset = Offset(position);
        for (int axis = 0; axis < 2; ++axis) {
            float& p = Axis(position, axis);
            float& v = Axis(velocity_, axis);
            if (movement_ == ScrollMovement::Elastic && Axis(offset, axis) != 0) {
                // The target is the nearest position within bounds. The spring starts from the
                // glide's own speed, so a flick past the end carries on a little before it turns
                // back.
                p = SmoothDamp(p, p + Axis(offset, axis), v, elasticity_, dt);
            } else if (inertia_) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate_, dt);
                // The decay alone would never quite reach zero, so a crawl under one unit a second
                // is stopped.
                if (std::fabs(v) < 1)
                    v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == ScrollMovement::Clamped)
            position += Offset(position);
        if (!(position == c->anchoredPosition()))
            Place(position);
    } else if (inertia_ && hasPrevious_) {
        // The glide after a flick keeps the drag's recent speed.
        Vector2 now = (position - previous_) / dt;
        // At a 0.02 s frame the speed moves a fifth of the way to the newest reading. A finger
        // held still before release reads 0, so the glide fades away.
        velocity_ = Vector2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
    }
    // Recorded on frames without a drag too, so a drag's first reading spans one frame and not the
    // time since the last drag.
    previous_ = position;
    hasPrevious_ = true;
}

float ScrollRect::verticalNormalizedPosition() const {
    Vector2 view = ViewSize();
    RectTransform* c = content();
    if (!c)
        return 0;
    Rect r = ContentRect(c->anchoredPosition());
    if (r.height <= view.y)
        return r.y > 0 ? 1.0f : 0.0f;
    // Content 1500 high in a view of 500 has its bottom at -1000 when the top shows, giving 1, and
    // at 0 when the bottom shows, giving 0.
    return -r.y / (r.height - view.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Vector2 view = ViewSize();
    RectTransform* c = content();
    if (!c)
        return;
    Vector2 position = c->anchoredPosition();
    Rect r = ContentRect(position);
    float wantedMin = -mathf::Clamp01(value) * std::max(0.0f, r.height - view.y);
    position.y += wantedMin - r.y;
    // A leftover glide would otherwise carry the content away from the place just set.
    velocity_.y = 0;
    Place(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Vector2 view = ViewSize();
    RectTransform* c = content();
    if (!c)
        return 0;
    Rect r = ContentRect(c->anchoredPosition());
    if (r.width <= view.x)
        return r.x < 0 ? 1.0f : 0.0f;
    return -r.x / (r.width - view.x);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    Vector2 view = ViewSize();
    RectTransform* c = content();
    if (!c)
        return;
    Vector2 position = c->anchoredPosition();
    Rect r = ContentRect(position);
    // The mirror of the getter: 0.25 with 1000 units hidden puts the left edge at -250.
    float wantedMin = -mathf::Clamp01(value) * std::max(0.0f, r.width - view.x);
    position.x += wantedMin - r.x;
    velocity_.x = 0;
    Place(position);
}

}  // namespace sw
