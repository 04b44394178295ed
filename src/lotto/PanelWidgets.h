#pragma once
// Finding a panel's widgets by name at any depth below it (the templates nest them in layout
// groups the code need not know), and restarting a small button effect.
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Mirvane {

// The first object of that name below root, depth first, inactive ones too; null if none.
sw::Transform* FindTransform(const sw::GameObject& root, std::string_view name);

inline sw::GameObject* FindObject(const sw::GameObject& root, std::string_view name) {
    sw::Transform* t = FindTransform(root, name);
    return t ? &t->gameObject() : nullptr;
}

template <class T>
T* FindNamed(const sw::GameObject& root, std::string_view name) {
    sw::GameObject* object = FindObject(root, name);
    return object ? object->GetComponent<T>() : nullptr;
}

inline void Show(sw::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
inline void Show(sw::Transform* object, bool shown) {
    if (object)
        object->gameObject().SetActive(shown);
}
inline void Show(sw::Component* widget, bool shown) {
    if (widget)
        widget->gameObject().SetActive(shown);
}

// Hides and shows the effect so it plays again from its start: it swells and fades away.
void ReplayEffect(sw::GameObject* effect);

}  // namespace Mirvane
