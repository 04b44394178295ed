#pragma once
// An on/off widget (the settings panel's music and sound switches, a tab in a row of tabs):
// a tap flips it, its checkmark graphic shows while it is on, and its listeners hear every
// change. In a ToggleGroup only one toggle is on at a time.
//
//     auto* music = FindWidget<Toggle>(*panel, "Rows/Music/Switch");
//     music->AddListener([](bool on) { Audio::SetMusicOn(on); });
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace sw {

class ToggleGroup;

class Toggle : public Selectable {
public:
    using Listener = ListenerList<bool>::Listener;

    bool isOn() const { return isOn_; }
    // Through its group (which may keep the last toggle on); listeners hear a change.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    // What a tap does: flips it, unless its group keeps it on.
    void Click() { SetIsOn(!isOn_); }

    Graphic* checkmark() const { return checkmark_.Get(*this); }
    void SetCheckmark(Graphic* g);
    void SetCheckmarkPath(std::string path) { checkmark_.SetPath(std::move(path)); }
    ToggleGroup* group() const { return group_.Get(*this); }
    // Null leaves the group it was in.
    void SetGroup(ToggleGroup* group);
    void SetGroupPath(std::string path) { group_.SetPath(std::move(path)); }

    uint64_t AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(uint64_t id) { listeners_.Remove(id); }
    size_t listenerCount() const { return listeners_.size(); }

    void OnClick(const UiPointerEvent&) override { Click(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    WidgetRef<Graphic> checkmark_;
    WidgetRef<ToggleGroup> group_;
    Handle<ToggleGroup> joined_;  // the group it registered with while enabled
    ListenerList<bool> listeners_;
};

class ToggleGroup : public Component {
public:
    // Off (the default): one toggle is always on; tapping it again keeps it on.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // the ones on
    const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }
    // Every toggle off, whatever allowSwitchOff says (a panel resetting its tabs).
    void SetAllTogglesOff();
    // With switching off not allowed and none on, the first toggle goes on.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void NotifyToggleOn(Toggle& t, bool notify);
    bool MayTurnOff(const Toggle& t) const;

    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
    bool forcing_ = false;
};

}  // namespace sw
