/*
 * Builds setters that check a JSON value's shape, convert it and pass it to a callback, and reads
 * the members shared by pressable widgets. A setter that rejects a value fills in the error,
 * returns false and does not call its callback. ReadSelectable sorts a node's members into shared
 * and widget-specific ones, then runs ReadFields on each set.
 */
#include "platform/ui/UiLoaderFields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/ui/Selectable.h"

namespace sw::loaders {

using nlohmann::json;

FieldSetter Vec2(std::function<void(Vector2)> set) {
    return [set](const json& v, std::string& error) {
        // The array and size tests come first because indexing a const JSON array past its end is
        // undefined.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            error = "expected [x, y]";
            return false;
        }
        set({v[0].get<float>(), v[1].get<float>()});
        return true;
    };
}

FieldSetter String(std::function<void(std::string)> set) {
    return [set](const json& v, std::string& error) {
        if (!v.is_string()) {
            error = "expected a string";
            return false;
        }
        set(v.get<std::string>());
        return true;
    };
}

FieldSetter PaddingValue(std::function<void(Padding)> set) {
    return [set](const json& v, std::string& error) {
        if (v.is_number()) {
            // One number serves all four sides: 8 gives {8, 8, 8, 8}.
            float p = v.get<float>();
            set({p, p, p, p});
            return true;
        }
        if (!v.is_array() || v.size() != 4) {
            error = "expected a number or [left, right, top, bottom]";
            return false;
        }
        // Every side is checked before the callback runs, so a bad third entry does not leave a
        // half-applied padding.
        for (const auto& side : v)
            if (!side.is_number()) {
                error = "expected a number or [left, right, top, bottom]";
                return false;
            }
        set({v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
        return true;
    };
}

bool ReadSelectable(Selectable& s, const json& node, std::initializer_list<Field> fields,
                    std::string& error) {
    // Needed before the loop, since items() also walks arrays, using the indexes as keys.
    if (!node.is_object()) {
        error = "a component must be a JSON object";
        return false;
    }
    static constexpr std::string_view kCommon[] = {"interactable", "pressedColor", "sink",
                                                   "target"};
    json common = json::object(), own = json::object();
    for (const auto& [key, value] : node.items()) {
        // A name in kCommon goes to the shared set even if the widget lists a field of that name
        // in `fields`.
        bool shared = std::find(std::begin(kCommon), std::end(kCommon), key) != std::end(kCommon);
        (shared ? common : own)[key] = value;
    }
    // Shared members are read first; if they fail, the widget's own are not read and the first
    // error stands.
    return ReadFields(
               common,
               {{"interactable", Boolean([&](bool on) { s.SetInteractable(on); })},
                {"pressedColor", ColorValue([&](Color c) { s.SetPressedColor(c); })},
                {"sink", Number([&](float u) { s.SetSink(u); })},
                {"target", String([&](std::string p) { s.SetTargetGraphicPath(std::move(p)); })}},
               error) &&
           ReadFields(own, fields, error);
}

}  // namespace sw::loaders
