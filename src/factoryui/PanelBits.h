#pragma once
// Small steps every factory panel repeats: finding its widgets, showing or hiding one that may be
// missing from a template, replaying a button's burst, and the "{0}" texts of the tables.
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/ui/Panels.h"

namespace Mirvane::factory {

template <class W>
W* Widget(const sw::GameObject& root, std::string_view path) {
    return sw::FindWidget<W>(root, std::string(path));
}
inline sw::GameObject* Child(const sw::GameObject& root, std::string_view path) {
    sw::Transform* t = root.transform().Find(std::string(path));
    return t ? &t->gameObject() : nullptr;
}

template <class W>
void Show(W* widget, bool shown) {
    if (widget)
        widget->gameObject().SetActive(shown);
}
inline void Show(sw::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Restarts the burst under a button so each press shows; it goes out again by itself.
void Replay(sw::GameObject* particle);

// pattern with "{0}" replaced by value: "{0}/min", "LV:{0}", "${0}".
std::string Fill(std::string_view pattern, std::string_view value);

// The table's Name key of a row in the current language.
std::string Localized(std::string_view key);

}  // namespace Mirvane::factory
