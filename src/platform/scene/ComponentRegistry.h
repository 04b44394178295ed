#pragma once
// Components by type name, so scene, prefab and panel files can name what to attach.
//
//     SW_REGISTER_COMPONENT(Spinner);   // in Spinner.cpp
//     ComponentRegistry::Add(object, "Spinner");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace sw {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string typeName, Factory factory);
    static bool Has(std::string_view typeName);
    // Adds a new component of the named type to the object; null (and an error logged) when
    // no such type was registered.
    static Component* Add(GameObject& object, std::string_view typeName);
    static std::vector<std::string> Names();
};

namespace detail {
struct ComponentRegistration {
    ComponentRegistration(const char* name, ComponentRegistry::Factory f) {
        ComponentRegistry::Register(name, std::move(f));
    }
};
}  // namespace detail

#define SW_REGISTER_COMPONENT(Type)                                                      \
    static const ::sw::detail::ComponentRegistration swComponentRegistration_##Type {    \
#Type, [] { return std::unique_ptr<::sw::Component>(std::make_unique<Type>()); } \
    }

}  // namespace sw
