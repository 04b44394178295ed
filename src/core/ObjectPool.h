#pragma once
// Pools of plain objects (not scene objects), such as the lists hot code paths reuse. The pool
// owns every element it ever made; Get lends one out and Release takes it back.
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Log.h"

namespace Mirvane {

template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;
    explicit ObjectPool(Action onGet = {}, Action onRelease = {})
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}

    T* Get() {
        T* element;
        if (free_.empty()) {
            all_.push_back(std::make_unique<T>());
            element = all_.back().get();
        } else {
            element = free_.back();
            free_.pop_back();
        }
        if (onGet_)
            onGet_(*element);
        return element;
    }

    void Release(T* element) {
        if (!free_.empty() && free_.back() == element) {
            sw::log::Error(
                "Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (onRelease_)
            onRelease_(*element);
        free_.push_back(element);
    }

    int countAll() const { return static_cast<int>(all_.size()); }
    int countInactive() const { return static_cast<int>(free_.size()); }
    int countActive() const { return countAll() - countInactive(); }

private:
    std::vector<std::unique_ptr<T>> all_;
    std::vector<T*> free_;
    Action onGet_, onRelease_;
};

// One shared pool of lists per element type; released lists come back empty.
template <class T>
class ListPool {
public:
    static std::vector<T>* Get() { return Pool().Get(); }
    static void Release(std::vector<T>* list) { Pool().Release(list); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& l) { l.clear(); });
        return pool;
    }
};

}  // namespace Mirvane
