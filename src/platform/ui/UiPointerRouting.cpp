// UiSystem's pointer side: what a press hits, and the life of a press from down to up (press,
// hover, click, or a drag that takes over), the wheel, and the focus.
#include <cmath>

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiSystem.h"

namespace sw {
namespace {

PointerTarget* AsTarget(Component* c) {
    return dynamic_cast<PointerTarget*>(c);
}

PointerTarget* AsTarget(const Handle<Component>& h) {
    return AsTarget(h.Get());
}

UiPointerEvent ToUi(const PointerEvent& e) {
    return {e.pointerId, e.position, e.delta, e.pressPosition};
}

}  // namespace

// Runs a full Walk, so the rectangles tested are laid out within this same call and not left over
// from the last frame. Alpha is not looked at: a graphic faded to nothing still takes the hit
// unless its fade group stops raycasts.
UiSystem::Hit UiSystem::HitAt(Vector2 screen) {
    Hit hit;
    // Later in the walk is drawn later, so the last hit is the topmost.
    Walk([&](const Node& n) {
        if (!n.raycastable || !n.screen.Contains(screen) || (n.clipped && !n.clip.Contains(screen)))
            return;
        auto* g = n.object->GetComponent<Graphic>();
        if (!g || !g->enabled() || !g->raycastTarget())
            return;
        // Replaces all four fields at once, so a button found earlier in the walk cannot stay on
        // as the press target of a panel that covers it.
        hit = {g, nullptr, nullptr, nullptr};
        // The nearest widget of each kind at or above the graphic, as far as its canvas. The
        // nearest one answers even when it is not interactable: nothing behind it hears.
        bool pressFound = false, dragFound = false, scrollFound = false;
        for (Transform* t = &n.object->transform(); t; t = t->parent()) {
            for (const auto& comp : t->gameObject().components()) {
                PointerTarget* target = AsTarget(comp.get());
                if (!target || !comp->isActiveAndEnabled())
                    continue;
                bool usable = n.interactable && target->IsInteractable();
                if (!pressFound && target->TakesPress()) {
                    pressFound = true;
                    hit.press = usable ? comp.get() : nullptr;
                }
                if (!dragFound && target->TakesDrag()) {
                    dragFound = true;
                    hit.drag = usable ? comp.get() : nullptr;
                }
                if (!scrollFound && target->TakesScroll()) {
                    scrollFound = true;
                    hit.scroll = usable ? comp.get() : nullptr;
                }
            }
            // Checked after the object's own components, so a widget on the canvas itself can
            // still answer.
            if (t->gameObject().GetComponent<Canvas>())
                break;
        }
    });
    return hit;
}

Graphic* UiSystem::Raycast(Vector2 screen) {
    return HitAt(screen).graphic;
}

Component* UiSystem::WidgetAt(Vector2 screen) {
    Hit hit = HitAt(screen);
    if (hit.press)
        return hit.press;
    if (hit.drag)
        return hit.drag;
    if (hit.scroll)
        return hit.scroll;
    return hit.graphic;
}

bool UiSystem::IsPointerOverUI() {
    return IsPointerOverUI(Input::Instance().lastPosition());
}

void UiSystem::Select(Component* widget) {
    Component* old = selected_.Get();
    if (old == widget)
        return;
    // Set before OnDeselect runs: if the old widget calls Deselect on itself there, it no longer
    // matches and the new focus stays.
    selected_ = widget;
    if (PointerTarget* t = AsTarget(old))
        t->OnDeselect();
}

void UiSystem::Deselect(Component* widget) {
    // A widget that no longer holds the focus changes nothing here, and OnDeselect is not called.
    if (selected_.Get() == widget)
        selected_.Reset();
}

void UiSystem::BeginDrag(Capture& c, const UiPointerEvent& e) {
    c.dragging = true;
    // The drag takes over from a different pressed widget: it lets go without a click.
    if (c.press.Get() != c.drag.Get()) {
        if (PointerTarget* p = AsTarget(c.press))
            p->OnRelease(e);
        c.press.Reset();
    }
    if (PointerTarget* d = AsTarget(c.drag))
        d->OnBeginDrag(e);
}

bool UiSystem::OnPointer(const PointerEvent& e) {
    UiPointerEvent ue = ToUi(e);
    switch (e.phase) {
        case PointerPhase::Down: {
            Hit hit = HitAt(e.position);
            // Comes before the return for a miss, so a press on the world drops the focus too.
            if (selected_ && selected_.Get() != hit.press)
                Select(nullptr);
            if (!hit.graphic)
                return false;
            // Stored even when press and drag are both null: a plain panel then swallows this
            // pointer's moves and release as well.
            Capture& c = captures_[e.pointerId] = Capture{hit.press, hit.drag, false};
            if (PointerTarget* p = AsTarget(c.press))
                p->OnPress(ue);
            return true;
        }
        case PointerPhase::Move: {
            auto it = captures_.find(e.pointerId);
            if (it == captures_.end())
                return false;
            Capture& c = it->second;
            PointerTarget* drag = AsTarget(c.drag);
            if (!c.dragging && drag) {
                // Both points are screen pixels, so the threshold is scaled to match: at a canvas
                // scale of 0.5 the 24 units are 12 pixels.
                float moved = Vector2::Distance(e.position, e.pressPosition);
                if (drag->DragsAtOnce() || moved >= kDragThreshold * CanvasScale())
                    BeginDrag(c, ue);
            }
            // Tested again rather than joined to the block above, so the move that starts a drag
            // also gets its OnDrag.
            if (c.dragging) {
                if (PointerTarget* d = AsTarget(c.drag))
                    d->OnDrag(ue);
            } else if (PointerTarget* p = AsTarget(c.press)) {
                p->OnHover(ue, HitAt(e.position).press == c.press.Get());
            }
            return true;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            auto it = captures_.find(e.pointerId);
            if (it == captures_.end())
                return false;
            // Copied out and erased before the callbacks, so while they run captures_ no longer
            // lists this pointer.
            Capture c = it->second;
            captures_.erase(it);
            if (c.dragging)
                if (PointerTarget* d = AsTarget(c.drag))
                    d->OnEndDrag(ue);
            Component* pressed = c.press.Get();
            if (PointerTarget* p = AsTarget(pressed)) {
                p->OnRelease(ue);
                // A click needs a real release rather than a cancel, no drag, and the pointer
                // still over the pressed widget.
                if (e.phase == PointerPhase::Up && !c.dragging &&
                    HitAt(e.position).press == pressed)
                    p->OnClick(ue);
            }
            return true;
        }
    }
    return false;
}

bool UiSystem::OnZoom(const ZoomEvent& e) {
    if (e.source != ZoomSource::Wheel || e.scale <= 0)
        return false;
    Hit hit = HitAt(e.center);
    PointerTarget* scroll = AsTarget(hit.scroll);
    if (!scroll)
        return false;  // over a panel that does not scroll the wheel still zooms the camera
    // Turns the zoom factor back into wheel steps: kWheelZoomStep cubed gives 3, its inverse gives
    // -1, and 1 gives 0. The logarithm is why scales of zero or less are turned away above.
    float steps = std::log(e.scale) / std::log(Input::kWheelZoomStep);
    scroll->OnScroll(steps, e.center);
    return true;
}

}  // namespace sw
