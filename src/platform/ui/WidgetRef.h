#pragma once
// A widget's reference to another widget: set directly from code, or by a path that a panel
// template gives and that is looked up on first use (a template's components are read before
// its children exist). Paths start at the owner: "Fill", "Area/Handle", "../Group"; "." is the
// owner itself.
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace sw {

Transform* ResolveWidgetPath(Transform& from, std::string_view path);

template <class T>
class WidgetRef {
public:
    void Set(T* target) {
        handle_ = target;
        path_.clear();
    }
    void SetPath(std::string path) {
        path_ = std::move(path);
        handle_.Reset();
    }
    const std::string& path() const { return path_; }

    T* Get(const Component& owner) const {
        if (T* t = handle_.Get())
            return t;
        if (path_.empty() || !owner.gameObjectOrNull())
            return nullptr;
        if (Transform* t = ResolveWidgetPath(owner.transform(), path_))
            handle_ = t->gameObject().template GetComponent<T>();
        return handle_.Get();
    }

private:
    mutable Handle<T> handle_;
    std::string path_;
};

}  // namespace sw
