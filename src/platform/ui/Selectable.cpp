/*
 * Keeps the interactable and pressed state of a widget; a change of the pressed state retints the
 * target graphic, and turning the widget off ends its press.
 */
#include "platform/ui/Selectable.h"

namespace sw {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on)
        SetPressed(false);
}

void Selectable::SetPressed(bool pressed) {
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    if (Graphic* g = targetGraphic())
        g->SetTint(pressed ? pressedColor_ : Color::White());
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.Get(*this))
        return g;
    return gameObjectOrNull() ? gameObject().GetComponent<Graphic>() : nullptr;
}

}  // namespace sw
