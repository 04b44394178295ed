#pragma once
// Ready-made field codecs. An enumeration with a name table becomes a field type with
//
//   template <>
//   struct sw::json::FieldCodec<Fruit>
//       : sw::json::NamedEnumCodec<Fruit, &FruitName, &ParseFruit> {};
//
// where FruitName(Fruit) -> std::string_view answers "" for a value with no name, and
// ParseFruit(std::string_view) -> std::optional<Fruit>. The field then reads a member name
// ("Apple") or a whole number that is a member's value, and writes the name.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/JsonRecord.h"

namespace sw::json {

// A JSON value read as either a name or a whole number.
struct NameOrNumber {
    bool isNumber = false;
    int64_t number = 0;
    std::string name;
};
bool ReadNameOrNumber(const nlohmann::ordered_json& in, NameOrNumber& out, std::string& why);
void WriteName(std::string_view name, nlohmann::ordered_json& out);
void WriteNumber(int64_t number, nlohmann::ordered_json& out);

template <class E, std::string_view (*ToName)(E), std::optional<E> (*FromName)(std::string_view)>
struct NamedEnumCodec {
    static_assert(std::is_enum_v<E>);

    static bool Read(const nlohmann::ordered_json& in, E& out, std::string& why) {
        NameOrNumber v;
        if (!ReadNameOrNumber(in, v, why))
            return false;
        if (!v.isNumber) {
            if (auto member = FromName(v.name)) {
                out = *member;
                return true;
            }
            why = "no member named '" + v.name + "'";
            return false;
        }
        using U = std::underlying_type_t<E>;
        auto candidate = static_cast<E>(static_cast<U>(v.number));
        if (static_cast<int64_t>(static_cast<U>(v.number)) != v.number ||
            ToName(candidate).empty()) {
            why = "no member with value " + std::to_string(v.number);
            return false;
        }
        out = candidate;
        return true;
    }

    static void Write(const E& value, nlohmann::ordered_json& out) {
        std::string_view name = ToName(value);
        if (name.empty())
            WriteNumber(static_cast<int64_t>(value), out);
        else
            WriteName(name, out);
    }
};

}  // namespace sw::json
