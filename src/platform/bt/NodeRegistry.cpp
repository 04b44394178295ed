#include "platform/bt/NodeRegistry.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/bt/Builtins.h"

namespace sw::bt {
namespace {

using TypeMap = std::map<std::string, std::unique_ptr<NodeType>, std::less<>>;

// The built-ins go in on first use (before any of the game's types, so their names stay
// theirs); a static registration in this library could be dropped by the linker.
TypeMap& Types() {
    static TypeMap types;
    static bool builtinsAdded = false;
    if (!builtinsAdded) {
        builtinsAdded = true;  // first, as RegisterBuiltins comes back here
        RegisterBuiltins();
    }
    return types;
}

}  // namespace

const FieldSpec* NodeType::FindField(std::string_view fieldName) const {
    for (const FieldSpec& f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

bool NodeRegistry::Add(std::unique_ptr<NodeType> type) {
    TypeMap& types = Types();
    if (auto it = types.find(type->name); it != types.end()) {
        if (it->second->cppType == type->cppType)
            return true;
        log::Error("behaviour tree node type \"" + type->name +
                   "\" is already registered by another class");
        return false;
    }
    std::string name = type->name;
    types.emplace(std::move(name), std::move(type));
    return true;
}

const NodeType* NodeRegistry::Find(std::string_view name) {
    TypeMap& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

std::vector<std::string> NodeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types())
        names.push_back(name);
    return names;
}

}  // namespace sw::bt
