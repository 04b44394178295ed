/*
 * Keeps handlers in channels, one map keyed by int and one by string, and calls a channel's
 * handlers in the order they were added. Unregistering blanks a handler at once, but the entry is
 * removed by Sweep only when no dispatch of that channel is running. Both maps draw ids from one
 * counter, so an id names a single registration across them.
 */
#include "platform/framework/EventSystem.h"

#include <algorithm>

namespace sw {

EventSystem::Registration EventSystem::Register(int key, Handler handler) {
    uint64_t id = nextId_++;
    channels_[key].entries.push_back({id, std::move(handler)});
    return {key, id};
}

EventSystem::Registration EventSystem::Register(const std::string& key, Handler handler) {
    uint64_t id = nextId_++;
    named_[key].entries.push_back({id, std::move(handler)});
    // The Registration carries only an int key, 0 here, so this map is what leads UnRegister from
    // the id back to the string channel.
    namedIds_[id] = key;
    return {0, id};
}

void EventSystem::UnRegister(const Registration& r) {
    if (!r)
        return;
    auto removeFrom = [&](Channel& ch) {
        for (auto& e : ch.entries)
            if (e.id == r.id()) {
                e.handler = nullptr;
                ch.dirty = true;
            }
        if (ch.dispatching == 0)
            Sweep(ch);
    };
    // Looked up before the int channels, because a string registration has key 0, which may also
    // be a real int event.
    if (auto named = namedIds_.find(r.id()); named != namedIds_.end()) {
        if (auto it = named_.find(named->second); it != named_.end())
            removeFrom(it->second);
        namedIds_.erase(named);
        return;
    }
    if (auto it = channels_.find(r.key()); it != channels_.end())
        removeFrom(it->second);
}

void EventSystem::UnRegister(int key) {
    auto it = channels_.find(key);
    if (it == channels_.end())
        return;
    for (auto& e : it->second.entries)
        e.handler = nullptr;
    it->second.dirty = true;
    if (it->second.dispatching == 0)
        Sweep(it->second);
}

// Channels are emptied but stay in their maps, since a running Dispatch may still hold a reference
// to one.
void EventSystem::UnRegisterAll() {
    auto clear = [](Channel& ch) {
        for (auto& e : ch.entries)
            e.handler = nullptr;
        ch.dirty = true;
        if (ch.dispatching == 0)
            Sweep(ch);
    };
    for (auto& [key, ch] : channels_)
        clear(ch);
    for (auto& [key, ch] : named_)
        clear(ch);
    namedIds_.clear();
}

void EventSystem::Send(int key, const EventArgs& args) {
    auto it = channels_.find(key);
    if (it == channels_.end())
        return;
    Dispatch(it->second, key, args);
}

void EventSystem::Send(const std::string& key, const EventArgs& args) {
    auto it = named_.find(key);
    if (it == named_.end())
        return;
    Dispatch(it->second, 0, args);
}

void EventSystem::Dispatch(Channel& channel, int key, const EventArgs& args) {
    // Entries are only appended or blanked while any dispatch of this channel runs, so
    // indices stay valid; handlers added now sit past `count` and wait for the next send.
    ++channel.dispatching;
    const size_t count = channel.entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (!channel.entries[i].handler)
            continue;
        // The copy also matters when the handler registers another one: entries may then
        // reallocate and move the stored function.
        Handler h = channel.entries[i].handler;  // the entry may be blanked while it runs
        h(key, args);
    }
    // In a nested send of the same event the count goes from 2 to 1 here, and the sweep is left to
    // the outer loop, whose indices it would shift.
    if (--channel.dispatching == 0 && channel.dirty)
        Sweep(channel);
}

void EventSystem::Sweep(Channel& channel) {
    std::erase_if(channel.entries, [](const Entry& e) { return !e.handler; });
    channel.dirty = false;
}

size_t EventSystem::HandlerCount(int key) const {
    auto it = channels_.find(key);
    if (it == channels_.end())
        return 0;
    return static_cast<size_t>(
        std::count_if(it->second.entries.begin(), it->second.entries.end(),
                      [](const Entry& e) { return static_cast<bool>(e.handler); }));
}

}  // namespace sw
