/*
 * Holds a widget's on/off state in step with its checkmark and listeners, and lets a group
 * coordinate several such widgets. State changes after setup go through Toggle::Set, which asks
 * the group before switching off and tells the group after switching on, so the group can switch
 * the others off. A toggle counts as a member only while it is enabled: OnEnable registers it and
 * OnDisable takes it out. The group keeps handles rather than owning its toggles, and forcing_
 * marks the stretches in which it overrides its own keep-one-on rule.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"

namespace sw {

SW_REGISTER_COMPONENT(Toggle);
SW_REGISTER_COMPONENT(ToggleGroup);

// Toggle ------------------------------------------------------------------------------------

void Toggle::SetCheckmark(Graphic* g) {
    checkmark_.Set(g);
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = joined_.Get(); old && old != group)
        old->Unregister(*this);
    joined_.Reset();
    group_.Set(group);
    // A disabled toggle only remembers the group; OnEnable joins it later.
    if (group && isActiveAndEnabled()) {
        joined_ = group;
        group->Register(*this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get(*this)) {
        joined_ = g;
        g->Register(*this);
    }
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = joined_.Get())
        g->Unregister(*this);
    joined_.Reset();
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_)
        return;
    // Uses the joined group, not the configured one, so a disabled toggle changes without asking
    // any group.
    ToggleGroup* g = joined_.Get();
    if (!on && g && !g->MayTurnOff(*this))
        return;
    isOn_ = on;
    ShowState();
    // The others go off before this toggle's own listeners run: moving from tab A to tab B, A's
    // hear false first, then B's hear true.
    if (on && g)
        g->NotifyToggleOn(*this, notify);
    if (notify)
        listeners_.Invoke(on);
}

void Toggle::ShowState() {
    if (Graphic* c = checkmark())
        c->SetEnabled(isOn_);
}

// ToggleGroup -------------------------------------------------------------------------------

void ToggleGroup::Register(Toggle& t) {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    // Setting the same group again on an enabled toggle gets here twice, and must not add a second
    // entry.
    if (std::find(toggles_.begin(), toggles_.end(), &t) != toggles_.end())
        return;
    // The first toggle that came in on stays on; a later one joins off.
    if (t.isOn() && AnyTogglesOn()) {
        // Written straight to the field, so listeners do not hear this change.
        t.isOn_ = false;
        t.ShowState();
    }
    toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &t; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Handle<Toggle>& h) { return h && h->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn())
            out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    // Makes MayTurnOff agree even for the last toggle that is on.
    forcing_ = true;
    for (Toggle* t : ActiveToggles())
        t->SetIsOn(false);
    forcing_ = false;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn())
        return;
    // Registration order decides which toggle is first, and its listeners hear the change.
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get()) {
            t->SetIsOn(true);
            return;
        }
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    forcing_ = true;
    for (Toggle* t : ActiveToggles())
        if (t != &on)
            t->Set(false, notify);
    forcing_ = false;
}

bool ToggleGroup::MayTurnOff(const Toggle& t) const {
    if (forcing_ || allowSwitchOff_ || !isActiveAndEnabled())
        return true;
    // Another one on lets this one go; being the last one on keeps it on.
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&](const Handle<Toggle>& h) { return h && h.Get() != &t && h->isOn(); });
}

}  // namespace sw
