#pragma once
// A widget's listeners, with ids so a panel can take back the ones it added when it closes.
// Calls run from a copy: a listener may add or remove listeners, or close the panel.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace sw {

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    uint64_t Add(Listener listener) {
        uint64_t id = nextId_++;
        entries_.push_back({id, std::move(listener)});
        return id;
    }
    void Remove(uint64_t id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

    void Invoke(Args... args) const {
        std::vector<Entry> calls = entries_;
        for (const Entry& e : calls)
            if (e.call)
                e.call(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener call;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace sw
