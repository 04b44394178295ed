#pragma once
// A pressable widget: tints its graphic and sinks a few units while held, and runs its click
// listeners when the pointer is released over it. Listeners have ids so a panel can take back
// the ones it added (the click sound, say) when it closes.
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace sw {

class Button : public Selectable {
public:
    using Listener = ListenerList<>::Listener;

    Button() { sink_ = 6; }

    uint64_t AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(uint64_t id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Runs every listener, as a release over the button does (automation taps use it).
    void Click() { listeners_.Invoke(); }

    void OnClick(const UiPointerEvent&) override { Click(); }

private:
    ListenerList<> listeners_;
};

}  // namespace sw
