/*
 * Checks the members of a JSON object against a caller's table and hands each value to the setter
 * of the same name. The other functions build those setters: each wraps a typed callback, tests
 * the JSON value and calls the callback only if it passes, otherwise it fills in the error.
 * ReadFields puts the member's name in front of that error. Whatever the callbacks refer to must
 * live as long as the setters are used.
 */
#include "platform/loaders/LoaderFields.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/render/ColorUtil.h"

namespace sw::loaders {

using nlohmann::json;

bool ReadFields(const json& node, std::initializer_list<Field> fields, std::string& error) {
    if (!node.is_object()) {
        error = "a component must be a JSON object";
        return false;
    }
    // nlohmann::json keeps members sorted by key, so they are applied, and the first error is
    // found, in that order and not in the order of the text.
    for (const auto& [key, value] : node.items()) {
        if (key == "type")
            continue;  // read by whoever created the component
        const Field* field = nullptr;
        for (const Field& f : fields) {
            if (f.name == key) {
                field = &f;
                break;
            }
        }
        if (!field) {
            error = "unknown field '" + key + "'";
            return false;
        }
        std::string why;
        if (!field->set(value, why)) {
            error = key + ": " + why;
            return false;
        }
    }
    return true;
}

FieldSetter Number(std::function<void(float)> set) {
    return [set = std::move(set)](const json& v, std::string& error) {
        if (!v.is_number()) {
            error = "must be a number, not " + v.dump();
            return false;
        }
        set(v.get<float>());
        return true;
    };
}

FieldSetter Integer(std::function<void(int)> set, int min, int max) {
    return [set = std::move(set), min, max](const json& v, std::string& error) {
        // The type test comes first, so 3.0 is refused as well as "3". The range is compared as
        // long long before narrowing to int: 3000000000 is refused instead of wrapping.
        if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max) {
            error = "must be a whole number from " + std::to_string(min) + " to " +
                    std::to_string(max) + ", not " + v.dump();
            return false;
        }
        set(v.get<int>());
        return true;
    };
}

FieldSetter Boolean(std::function<void(bool)> set) {
    return [set = std::move(set)](const json& v, std::string& error) {
        if (!v.is_boolean()) {
            error = "must be true or false, not " + v.dump();
            return false;
        }
        set(v.get<bool>());
        return true;
    };
}

FieldSetter Vec3(std::function<void(Vector3)> set) {
    return [set = std::move(set)](const json& v, std::string& error) {
        // The size test must precede the indexing, which is only valid for elements that exist.
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
            !v[2].is_number()) {
            error = "must be [x, y, z], not " + v.dump();
            return false;
        }
        set({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
        return true;
    };
}

FieldSetter ColorValue(std::function<void(Color)> set) {
    return [set = std::move(set)](const json& v, std::string& error) {
        std::optional<Color> c = ColorFromJson(v);
        if (!c) {
            error = "bad colour " + v.dump();
            return false;
        }
        set(*c);
        return true;
    };
}

FieldSetter Choice(std::initializer_list<std::string_view> names, std::function<void(int)> set) {
    // Copied because the setter can outlive the initializer list and the text its views point to.
    std::vector<std::string> owned(names.begin(), names.end());
    return [owned = std::move(owned), set = std::move(set)](const json& v, std::string& error) {
        if (v.is_string()) {
            for (size_t i = 0; i < owned.size(); ++i) {
                if (owned[i] == v.get<std::string>()) {
                    set(static_cast<int>(i));
                    return true;
                }
            }
        }
        // Reached for a value that is not a string as well as for an unknown name; matching is
        // case-sensitive.
        error = "must be one of";
        for (const std::string& n : owned)
            error += " " + n;
        error += ", not " + v.dump();
        return false;
    };
}

}  // namespace sw::loaders
