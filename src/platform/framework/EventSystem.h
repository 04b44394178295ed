#pragma once
// An int-keyed publish/subscribe bus. Games key it with their own event enumeration.
//
// Dispatch is synchronous and in registration order. During a dispatch a handler may
// unregister itself or others (they are not called afterwards), register new handlers (they
// hear the next send, not this one) or send another event (the dispatch nests); no handler
// that stays registered is skipped or called twice.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/framework/EventArgs.h"

namespace sw {

class EventSystem {
public:
    using Handler = std::function<void(int key, const EventArgs& args)>;

    // Undoes one registration.
    class Registration {
    public:
        Registration() = default;
        Registration(int key, uint64_t id) : key_(key), id_(id) {}
        int key() const { return key_; }
        uint64_t id() const { return id_; }
        explicit operator bool() const { return id_ != 0; }

    private:
        int key_ = 0;
        uint64_t id_ = 0;
    };

    Registration Register(int key, Handler handler);
    template <class E>
    Registration Register(E key, Handler handler) {
        return Register(static_cast<int>(key), std::move(handler));
    }

    void UnRegister(const Registration& registration);
    void UnRegister(int key);  // every handler of the event
    template <class E>
    void UnRegister(E key) {
        UnRegister(static_cast<int>(key));
    }
    void UnRegisterAll();

    void Send(int key, const EventArgs& args = {});
    template <class E>
    void Send(E key, const EventArgs& args = {}) {
        Send(static_cast<int>(key), args);
    }
    // A string-keyed channel beside the enum-keyed one.
    Registration Register(const std::string& key, Handler handler);
    void Send(const std::string& key, const EventArgs& args = {});

    size_t HandlerCount(int key) const;

private:
    struct Entry {
        uint64_t id;
        Handler handler;  // empty once unregistered; swept when no dispatch is running
    };
    struct Channel {
        std::vector<Entry> entries;
        int dispatching = 0;
        bool dirty = false;
    };

    void Dispatch(Channel& channel, int key, const EventArgs& args);
    static void Sweep(Channel& channel);

    std::unordered_map<int, Channel> channels_;
    std::unordered_map<std::string, Channel> named_;
    std::unordered_map<uint64_t, std::string> namedIds_;
    uint64_t nextId_ = 1;
};

}  // namespace sw
