#pragma once
// The base of the widgets a player presses (buttons, toggles, sliders, text fields): an
// interactable flag, and a press look: the target graphic is tinted and, for buttons, the
// widget sinks a few units while held.
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/WidgetRef.h"

namespace sw {

class Selectable : public Component, public PointerTarget {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    void SetPressedColor(Color c) { pressedColor_ = c; }
    // How far it moves down while held, in canvas units.
    float sink() const { return sink_; }
    void SetSink(float units) { sink_ = units; }
    bool pressed() const { return pressed_; }
    // The pointer routing drives this.
    void SetPressed(bool pressed);

    // The graphic tinted while held: the first graphic on its own object unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { target_.Set(g); }
    void SetTargetGraphicPath(std::string path) { target_.SetPath(std::move(path)); }

    bool TakesPress() const override { return true; }
    bool IsInteractable() const override { return interactable_; }
    void OnPress(const UiPointerEvent&) override { SetPressed(true); }
    void OnHover(const UiPointerEvent&, bool over) override { SetPressed(over); }
    void OnRelease(const UiPointerEvent&) override { SetPressed(false); }

protected:
    void OnDisable() override { SetPressed(false); }

    float sink_ = 0;

private:
    WidgetRef<Graphic> target_;
    bool interactable_ = true;
    bool pressed_ = false;
    Color pressedColor_{0.85f, 0.85f, 0.85f, 1};
};

}  // namespace sw
