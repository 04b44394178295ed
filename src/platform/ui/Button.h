#pragma once
// A pressable widget: tints its graphic and sinks a few units while held, and runs its click
// listeners when the pointer is released over it. Listeners have ids so a panel can take back
// the ones it added (the click sound, say) when it closes.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/Graphic.h"

namespace sw {

class Button : public Component {
public:
    using Listener = std::function<void()>;

    uint64_t AddListener(Listener listener);
    void RemoveListener(uint64_t id);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    void SetPressedColor(Color c) { pressedColor_ = c; }
    // How far it moves down while held, in canvas units.
    float sink() const { return sink_; }
    void SetSink(float units) { sink_ = units; }
    bool pressed() const { return pressed_; }

    // Runs every listener, as a release over the button does (automation taps use it).
    void Click();

    // The pointer routing drives these.
    void SetPressed(bool pressed);

protected:
    void OnDisable() override { SetPressed(false); }

private:
    Graphic* Target() const { return gameObject().GetComponent<Graphic>(); }

    struct Entry {
        uint64_t id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    uint64_t nextId_ = 1;
    bool interactable_ = true;
    bool pressed_ = false;
    Color pressedColor_{0.85f, 0.85f, 0.85f, 1};
    float sink_ = 6;
};

}  // namespace sw
