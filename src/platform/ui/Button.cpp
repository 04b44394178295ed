#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"

namespace sw {

SW_REGISTER_COMPONENT(Button);

uint64_t Button::AddListener(Listener listener) {
    uint64_t id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void Button::RemoveListener(uint64_t id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on)
        SetPressed(false);
}

void Button::SetPressed(bool pressed) {
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    if (Graphic* g = Target())
        g->SetTint(pressed ? pressedColor_ : Color::White());
}

void Button::Click() {
    // A listener may add or remove listeners, or close the panel: run from a copy.
    std::vector<Entry> calls = listeners_;
    for (const Entry& e : calls)
        if (e.call)
            e.call();
}

}  // namespace sw
