#pragma once
// Panel templates: "Panels/<name>.json" in the object-template format, built under a parent
// (usually a Canvas). A panel finds its widgets by path:
//
//     GameObject* panel = Panels::Instantiate("UISample", &canvas->transform());
//     auto* buy = FindWidget<Button>(*panel, "Card/BtnBuy");
#include <string_view>

#include "platform/scene/GameObject.h"

namespace sw {

class Panels {
public:
    // Null, with an error logged naming the file, when it is missing or bad.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
};

// The component on the named descendant ('/' separates a path), or null.
template <class T>
T* FindWidget(const GameObject& root, std::string_view path) {
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace sw
