#pragma once
// The kinds of value a tree's shared variables hold, and how C++ types map onto them.
//
//   bool, int, float, string   plain values
//   object                     Handle<GameObject>
//   component (alias agent)    a handle to any Component, read back as the type asked for:
//                              Handle<NavAgent>, Handle<Cart>... (null when it holds another type)
//
// The component kind lets a tree hold an agent of a module it does not know about.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/scene/GameObject.h"

namespace sw::bt {

// The order matches Value's alternatives.
enum class VarType : uint8_t { Bool, Int, Float, String, Object, Component };

using Value = std::variant<bool, int, float, std::string, Handle<GameObject>, Handle<Component>>;

std::string_view VarTypeName(VarType type);
// The name used in tree files; nothing for an unknown name.
std::optional<VarType> ParseVarType(std::string_view name);
Value DefaultValue(VarType type);
inline VarType TypeOf(const Value& v) {
    return static_cast<VarType>(v.index());
}

// VarTraits<T>: how a field or variable of C++ type T is stored. Only the types below can be
// shared variables.
template <class T>
struct VarTraits;

template <class T, VarType K>
struct PlainVar {
    using Stored = T;
    static constexpr VarType kType = K;
    static const T& From(const Stored& s) { return s; }
    static const Stored& To(const T& v) { return v; }
};

template <>
struct VarTraits<bool> : PlainVar<bool, VarType::Bool> {};
template <>
struct VarTraits<int> : PlainVar<int, VarType::Int> {};
template <>
struct VarTraits<float> : PlainVar<float, VarType::Float> {};
template <>
struct VarTraits<std::string> : PlainVar<std::string, VarType::String> {};
template <>
struct VarTraits<Handle<GameObject>> : PlainVar<Handle<GameObject>, VarType::Object> {};

template <class U>
requires std::derived_from<U, Component>
struct VarTraits<Handle<U>> {
    using Stored = Handle<Component>;
    static constexpr VarType kType = VarType::Component;
    static Handle<U> From(const Stored& s) { return Handle<U>(dynamic_cast<U*>(s.Get())); }
    static Stored To(const Handle<U>& v) { return Stored(v.Get()); }
};

template <class T>
concept SharedType = requires {
    VarTraits<T>::kType;
};

// Turns what a caller hands over (3, 2.5, "text", a GameObject*, a Cart*...) into a Value.
template <class T>
Value ToValue(const T& v) {
    using D = std::decay_t<T>;
    static_assert(!std::is_null_pointer_v<D>, "Blackboard::Set(name, nullptr) empties a handle");
    if constexpr (std::is_same_v<D, bool>) {
        return v;
    } else if constexpr (std::is_integral_v<D>) {
        return static_cast<int>(v);
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<float>(v);
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Handle<GameObject>>) {
        return Handle<GameObject>(v);
    } else if constexpr (std::is_pointer_v<D>) {
        static_assert(std::derived_from<std::remove_cv_t<std::remove_pointer_t<D>>, Component>,
                      "a shared variable holds bool, int, float, string, objects or components");
        return Handle<Component>(v);
    } else {
        static_assert(SharedType<D>,
                      "a shared variable holds bool, int, float, string, objects or components");
        return Value(VarTraits<D>::To(v));
    }
}

}  // namespace sw::bt
