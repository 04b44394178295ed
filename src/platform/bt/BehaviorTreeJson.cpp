// Object templates name "BehaviorTree" components with the tree to run: {"type": "BehaviorTree",
// "tree": "Customer"}.
#include <nlohmann/json.hpp>

#include "platform/bt/BehaviorTree.h"
#include "platform/prefab/Prefabs.h"

namespace sw::bt {
namespace {
const bool kBehaviorTreeLoader = [] {
    Prefabs::RegisterLoader(
        "BehaviorTree", [](Component& c, const nlohmann::json& node, std::string& error) {
            auto tree = node.find("tree");
            if (tree == node.end())
                return true;  // the game picks the tree in code
            if (!tree->is_string()) {
                error = "\"tree\" must be a tree name";
                return false;
            }
            if (!static_cast<BehaviorTree&>(c).Load(tree->get<std::string>())) {
                error = "tree \"" + tree->get<std::string>() + "\" could not be loaded";
                return false;
            }
            return true;
        });
    return true;
}();
}  // namespace
}  // namespace sw::bt
