#pragma once
// Name tables for the game's enumerations: member to name and back, so save keys, data rows
// and events can spell a member the way the data files do.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Mirvane {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised next to each enumeration with kTypeName and kEntries (every member, None first).
template <class E>
struct EnumNames;

// The member's name; empty for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& e : EnumNames<E>::kEntries)
        if (e.value == value)
            return e.name;
    return {};
}

template <class E>
std::string EnumString(E value) {
    return std::string(EnumName(value));
}

// The member with exactly this name, if any.
template <class E>
constexpr std::optional<E> TryParseEnum(std::string_view name) {
    for (const auto& e : EnumNames<E>::kEntries)
        if (e.name == name)
            return e.value;
    return std::nullopt;
}

template <class E>
constexpr int EnumCount() {
    return static_cast<int>(std::size(EnumNames<E>::kEntries));
}

template <class E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

}  // namespace Mirvane

#include "platform/base/Log.h"

namespace Mirvane {

// The member with that exact name; a name that is no member is an error (None is answered).
template <class E>
E string2Enum(std::string_view name) {
    if (auto value = TryParseEnum<E>(name))
        return *value;
    sw::log::Error(std::string(EnumNames<E>::kTypeName) + "没有名为" + std::string(name) +
                   "的成员");
    return EnumNames<E>::kEntries[0].value;
}

}  // namespace Mirvane
