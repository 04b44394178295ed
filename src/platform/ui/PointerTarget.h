#pragma once
// What a widget implements to take the pointer from the UI routing. Under a press the routing
// looks at the hit graphic and up its parents for the nearest widget that takes presses
// (buttons, toggles, fields), the nearest that takes drags (sliders, scroll views) and the
// nearest that takes the wheel. A press that moves past the drag threshold becomes a drag and
// the pressed widget is let go without a click: a list scrolls under a finger that started on
// one of its buttons, and the button stays unbought.
#include "platform/math/Vector.h"

namespace sw {

struct UiPointerEvent {
    int pointerId = 0;
    Vector2 position;  // screen pixels from the top-left, y down
    Vector2 delta;     // since this pointer's previous event
    Vector2 pressPosition;
};

class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }
    // False: it still holds the pointer (nothing behind hears it) but does nothing with it.
    virtual bool IsInteractable() const { return true; }
    // True: the drag starts with the first move, with no threshold (a slider's knob).
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnPress(const UiPointerEvent&) {}
    // While held and not dragged: whether the pointer is still over it.
    virtual void OnHover(const UiPointerEvent&, bool /*over*/) {}
    // The press is over: released, cancelled, or taken over by a drag.
    virtual void OnRelease(const UiPointerEvent&) {}
    virtual void OnClick(const UiPointerEvent&) {}
    virtual void OnBeginDrag(const UiPointerEvent&) {}
    virtual void OnDrag(const UiPointerEvent&) {}
    virtual void OnEndDrag(const UiPointerEvent&) {}
    // Wheel notches; positive rolls away from the player.
    virtual void OnScroll(float /*steps*/, Vector2 /*position*/) {}
    // Focus went elsewhere (the player pressed something else).
    virtual void OnDeselect() {}
};

}  // namespace sw
