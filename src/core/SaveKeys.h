#pragma once
// The typed declarations of the save keys of SaveKeyTable.h: keys::Money is a Key<Kind::Money>,
// keys::Equipment a Key<Kind::Int, Ids::One>. Read and write them through Save.h. This header
// is data only, so tools can include it without the game.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "core/SaveKeyTable.h"

namespace Mirvane::keys {

// How a value is stored (the store holds ints, floats and strings) and what a read accepts.
enum class Kind : uint8_t {
    Bool,    // int 1 or 0; any other number is not a flag
    Int,     // int within the key's range
    Float,   // float, finite, within the range
    Money,   // a wallet amount: a double as 15-digit text, finite, within the range (>= 0)
    Stamp,   // a time as double text: seconds since 1970 local, within a century of now
    Date,    // a time as double text: days since 1899-12-30 local, within a century of now;
             // absent or bad, it reads as now
    Record,  // JSON text of a record; empty reads as the default record
    Unused,  // a reserved name
};

// What follows the stored name: nothing, one ID, or two IDs (line, then card kind).
enum class Ids : uint8_t { None, One, Two };

inline constexpr int kMaxLevel = 10'000;
inline constexpr int kMaxCount = 1'000'000'000;
inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr double kMaxMoney = std::numeric_limits<double>::max();
// How far a stored time may lie from now, either way.
inline constexpr double kCenturyDays = 36'525;
inline constexpr double kCenturySeconds = kCenturyDays * 86'400;

// One row of the table.
struct KeyInfo {
    std::string_view code;  // the declaration's name in code
    std::string_view name;  // the stored name, or the prefix of a per-entity key
    Kind kind;
    Ids ids;
    double defaultValue;
    double lowest;
    double highest;
};

template <Kind K>
struct ValueOf;
template <>
struct ValueOf<Kind::Bool> {
    using type = bool;
};
template <>
struct ValueOf<Kind::Int> {
    using type = int;
};
template <>
struct ValueOf<Kind::Float> {
    using type = float;
};
template <>
struct ValueOf<Kind::Money> {
    using type = double;
};
template <>
struct ValueOf<Kind::Stamp> {
    using type = double;
};
template <>
struct ValueOf<Kind::Date> {
    using type = double;
};
template <>
struct ValueOf<Kind::Record> {
    using type = std::string;
};
template <>
struct ValueOf<Kind::Unused> {
    using type = void;
};

template <Kind K, Ids N = Ids::None>
struct Key {
    using Value = typename ValueOf<K>::type;
    KeyInfo info;
};

#define SW_DECLARE_SAVE_KEY(code, name, kind, ids, def, lo, hi) \
    inline constexpr Key<Kind::kind, Ids::ids> code{            \
        {#code, name, Kind::kind, Ids::ids, double(def), double(lo), double(hi)}};
SW_SAVE_KEYS(SW_DECLARE_SAVE_KEY)
#undef SW_DECLARE_SAVE_KEY

#define SW_SAVE_KEY_ROW(code, name, kind, ids, def, lo, hi) code.info,
inline constexpr KeyInfo kAllKeys[] = {SW_SAVE_KEYS(SW_SAVE_KEY_ROW)};
#undef SW_SAVE_KEY_ROW

inline constexpr std::span<const KeyInfo> All() {
    return kAllKeys;
}

// The row of a stored name or prefix; null when none is declared.
constexpr const KeyInfo* Find(std::string_view name) {
    for (const KeyInfo& key : kAllKeys)
        if (key.name == name)
            return &key;
    return nullptr;
}

// "int", "float", "string": the store's own kind for values of this kind.
constexpr std::string_view StoredAs(Kind kind) {
    switch (kind) {
        case Kind::Bool:
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::Unused:
            return "none";
        default:
            return "string";
    }
}

// How the stored value is written: the golden test pins these per key.
constexpr std::string_view Encoding(Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return "int 1/0";
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::Money:
        case Kind::Stamp:
        case Kind::Date:
            return "double as 15-digit text";
        case Kind::Record:
            return "JSON text";
        case Kind::Unused:
            return "none";
    }
    return "none";
}

constexpr std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return "bool";
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::Money:
            return "money";
        case Kind::Stamp:
            return "stamp";
        case Kind::Date:
            return "date";
        case Kind::Record:
            return "record";
        case Kind::Unused:
            return "unused";
    }
    return "unused";
}

constexpr int IdCount(Ids ids) {
    return ids == Ids::None ? 0 : ids == Ids::One ? 1 : 2;
}

// The stored names must be unique, or two keys would share one value.
consteval bool NamesAreUnique() {
    for (size_t i = 0; i < std::size(kAllKeys); ++i)
        for (size_t j = i + 1; j < std::size(kAllKeys); ++j)
            if (kAllKeys[i].name == kAllKeys[j].name)
                return false;
    return true;
}
static_assert(NamesAreUnique(), "two save keys share a stored name");

}  // namespace Mirvane::keys
