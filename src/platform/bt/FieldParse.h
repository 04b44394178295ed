#pragma once
// Reading node fields from attribute text. A field of a type of your own (an enum read by name,
// say) needs a `bool ParseField(std::string_view, T&)` beside the type, found by argument-
// dependent lookup, or a parser passed where the field is declared. Enums without one read
// their underlying number.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sw::bt {

bool ParseField(std::string_view text, bool& out);  // true/false/1/0
bool ParseField(std::string_view text, int& out);
bool ParseField(std::string_view text, float& out);
bool ParseField(std::string_view text, double& out);
bool ParseField(std::string_view text, std::string& out);
bool ParseField(std::string_view text, std::vector<std::string>& out);  // "a;b;c"
bool ParseField(std::string_view text, std::vector<int>& out);          // "1;2;3"
bool ParseField(std::string_view text, std::vector<float>& out);

template <class E>
requires std::is_enum_v<E>
bool ParseField(std::string_view text, E& out) {
    int value = 0;
    if (!ParseField(text, value))
        return false;
    out = static_cast<E>(value);
    return true;
}

template <class T>
concept Parsable = requires(std::string_view text, T& out) {
    { ParseField(text, out) } -> std::same_as<bool>;
};

// How a field's type is described in load errors.
template <class T>
constexpr std::string_view FieldTypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool (true or false)";
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return "whole number";
    else if constexpr (std::is_floating_point_v<T>)
        return "number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "text";
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return "list (a;b;c)";
    else if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>>)
        return "list of numbers (1;2;3)";
    else
        return "value";
}

}  // namespace sw::bt
