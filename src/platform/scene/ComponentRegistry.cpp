/*
 * Keeps a table from type name to factory, filled by registration objects and read when a
 * component is attached by name.
 */
#include "platform/scene/ComponentRegistry.h"

#include <cxxabi.h>
#include <algorithm>
#include <map>

#include "platform/base/Log.h"
#include "platform/scene/Singleton.h"

namespace sw {
namespace {
// Built on first use, so registrations made during static initialisation find it ready, whichever
// source file runs first.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

// A repeated name replaces the earlier factory.
void ComponentRegistry::Register(std::string typeName, Factory factory) {
    Table()[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Table().find(typeName) != Table().end();
}

Component* ComponentRegistry::Add(GameObject& object, std::string_view typeName) {
    auto it = Table().find(typeName);
    if (it == Table().end()) {
        log::Error("unknown component type \"" + std::string(typeName) + "\" on " + object.name());
        return nullptr;
    }
    return object.AddComponent(it->second());
}

// Names come out sorted, as the map keeps them.
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, f] : Table())
        names.push_back(name);
    return names;
}

// Drops the namespace: sw::Spinner becomes Spinner. If demangling fails, the raw name is used.
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace sw
