#pragma once
// Reading a component's JSON members through a table of named fields: each field checks its
// value and calls the component's setter. A member the table does not know is an error, so a
// typo in a scene or template never passes silently.
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/math/Vector.h"

namespace sw::loaders {

// Answers false with a message for a bad value.
using FieldSetter = std::function<bool(const nlohmann::json& value, std::string& error)>;

struct Field {
    std::string_view name;
    FieldSetter set;
};

// Applies every member of node except "type" through fields. On the first bad or unknown
// member answers false with "<member>: <why>"; members before it stay applied.
bool ReadFields(const nlohmann::json& node, std::initializer_list<Field> fields,
                std::string& error);

FieldSetter Number(std::function<void(float)> set);
// Whole numbers only, within [min, max].
FieldSetter Integer(std::function<void(int)> set, int min, int max);
FieldSetter Boolean(std::function<void(bool)> set);
FieldSetter Vec3(std::function<void(Vector3)> set);
// "#RRGGBB[AA]" or [r, g, b(, a)] in 0..1.
FieldSetter ColorValue(std::function<void(Color)> set);
// One of the names, passed on as its index.
FieldSetter Choice(std::initializer_list<std::string_view> names, std::function<void(int)> set);

}  // namespace sw::loaders
