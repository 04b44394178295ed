#pragma once
// Object templates: JSON descriptions of object hierarchies that scenes, prefabs and panels all
// share. A node looks like
//
//   { "name": "Car", "active": true, "tag": "Car", "layer": 3,
//     "position": [0, 0, 2], "rotation": [0, 90, 0], "scale": [1, 1, 1],   // scale may be a number
//     "components": [ { "type": "MeshRenderer", "mesh": "roundedBox", "color": "#26A69A" } ],
//     "children": [ { ... }, { "prefab": "Wheel", "name": "WheelFL", "position": [...] } ] }
//
// A "prefab" member instantiates another template in place; the node's own name, placement and
// active flag then override the template's. Component members other than "type" go to the
// loader registered for that type, if any. The hierarchy is built inactive and switched on at the
// end, so every component's Awake sees its configured values.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace sw {

// What a template build refused: the file (the included template where the fault lies), the
// path of node names down to the bad node, the member, and why.
struct TemplateProblem {
    std::string file;     // "Prefabs/Car.json"
    std::string node;     // "Car/Modle/Wheels"
    std::string field;    // "components[2].type"
    std::string message;  // "unknown component type \"Wheel\""
    std::string ToString() const;
};

class Prefabs {
public:
    // Reads a component's JSON members. Answer false with a message for a bad value.
    using Loader =
        std::function<bool(Component& component, const nlohmann::json& node, std::string& error)>;

    static void RegisterLoader(std::string typeName, Loader loader);

    // Builds an instance of "Prefabs/<name>.json" under parent (a root when null), named
    // "<name>(Clone)". Null, with an error logged naming the file, when it is missing or bad.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static bool Exists(std::string_view name);

    // Builds one node (and its children) from already parsed JSON; `source` names the file in
    // error messages.
    static GameObject* Build(const nlohmann::json& node, Transform* parent,
                             std::string_view source);

    // Builds the node inactive and takes it down again without waking a component: the problem
    // that would stop Build (none when it would build), for checking data before play.
    static std::vector<TemplateProblem> Check(const nlohmann::json& node, std::string_view source);

    // Parses every template again on next use (tests and the developer panel).
    static void ClearCache();
};

}  // namespace sw
