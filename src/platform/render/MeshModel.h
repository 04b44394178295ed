#pragma once
// Models made of primitives, declared in JSON: a tree of parts, each with a placement, an
// optional mesh and optional components made by type name.
//     {"name": "Tree", "parts": [
//         {"name": "Trunk", "position": [0, 0.5, 0],
//          "mesh": {"mesh": "Cylinder", "size": [0.4, 1, 0.4], "color": "#8D6E63"}},
//         {"name": "Crown", "position": [0, 1.6, 0], "rotation": [0, 30, 0],
//          "components": [{"type": "MeshRenderer", "mesh": "Cone", "size": [1.6, 1.8, 1.6]}],
//          "children": [...]}]}
// Rotations are Euler degrees; "layer" and "active" are optional.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace sw {

class GameObject;
class Transform;

// Builds the model under `parent` (a root when null) and answers its root object. On a bad
// description logs what is wrong and answers null (nothing half-built is left behind).
GameObject* SpawnModel(const nlohmann::json& model, Transform* parent = nullptr);
// The same from a file of the data folder.
GameObject* SpawnModelFile(std::string_view path, Transform* parent = nullptr);

}  // namespace sw
