#pragma once
// The common base of GameObject and Component: a life token that non-owning handles watch.
#include <memory>

namespace sw {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<char> LifeToken() const { return life_; }
    // True once Destroy was called; the object itself goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class World;
    bool destroying_ = false;

private:
    std::shared_ptr<char> life_;
};

// A non-owning reference that reads as empty once its target has been freed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}           // NOLINT: a null handle reads naturally
    Handle(T* target) : ptr_(target) {  // NOLINT: handles are made from raw pointers all over
        if (target)
            token_ = static_cast<const Object*>(target)->LifeToken();
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}  // NOLINT: upcasts

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace sw
