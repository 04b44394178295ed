#pragma once
// Reads and writes of the save through the declarations of SaveKeys.h:
//
//     bool done = Save::Get(keys::FinishGuidance);
//     Save::Set(keys::Equipment, data.ID, level);
//     int stock = Save::Get(keys::MakeScratchcardCount, line.ID, EnumName(card));
//
// Every read is checked against the key's kind and range. A value stored as another kind, a
// flag other than 1 or 0, a number out of range, money that is not finite or is below zero, a
// time more than a century from now: each reads as the default, with one warning naming the key:
//     存档数据Money的值"NaN"无效(不是有限数), 改用默认值200
// An absent key reads as the default without a word.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveKeys.h"

namespace Mirvane::Save {

using keys::Ids;
using keys::Key;
using keys::Kind;

template <Kind K>
using ValueOf = typename keys::ValueOf<K>::type;

// A narrower range for one read, from the data: a level within its row's MaxLevel.
struct Within {
    double lowest;
    double highest;
};

// The full stored name: the key's name followed directly by its IDs.
std::string Name(const keys::KeyInfo& key, std::string_view id = {}, std::string_view second = {});

namespace detail {
bool ReadBool(const keys::KeyInfo& key, const std::string& name, bool fallback);
int ReadInt(const keys::KeyInfo& key, const std::string& name, int fallback, Within range);
float ReadFloat(const keys::KeyInfo& key, const std::string& name, float fallback);
double ReadNumber(const keys::KeyInfo& key, const std::string& name, double fallback);
std::string ReadText(const keys::KeyInfo& key, const std::string& name);
double DefaultOf(const keys::KeyInfo& key);

void WriteBool(const std::string& name, bool value);
void WriteInt(const std::string& name, int value);
void WriteFloat(const std::string& name, float value);
void WriteNumber(const std::string& name, double value);
void WriteText(const std::string& name, const std::string& value);

inline Within RangeOf(const keys::KeyInfo& key) {
    return {key.lowest, key.highest};
}

template <Kind K>
ValueOf<K> Read(const keys::KeyInfo& key, const std::string& name, ValueOf<K> fallback,
                Within range) {
    if constexpr (K == Kind::Bool)
        return ReadBool(key, name, fallback);
    else if constexpr (K == Kind::Int)
        return ReadInt(key, name, fallback, range);
    else if constexpr (K == Kind::Float)
        return ReadFloat(key, name, fallback);
    else if constexpr (K == Kind::Record)
        return ReadText(key, name);
    else
        return ReadNumber(key, name, fallback);
}

template <Kind K>
ValueOf<K> Declared(const keys::KeyInfo& key) {
    if constexpr (K == Kind::Record)
        return {};
    else
        return static_cast<ValueOf<K>>(DefaultOf(key));
}

template <Kind K>
void Write(const std::string& name, const ValueOf<K>& value) {
    if constexpr (K == Kind::Bool)
        WriteBool(name, value);
    else if constexpr (K == Kind::Int)
        WriteInt(name, value);
    else if constexpr (K == Kind::Float)
        WriteFloat(name, value);
    else if constexpr (K == Kind::Record)
        WriteText(name, value);
    else
        WriteNumber(name, value);
}
}  // namespace detail

// Reads, with the declared default -----------------------------------------------------------
template <Kind K>
ValueOf<K> Get(const Key<K>& key) {
    return detail::Read<K>(key.info, Name(key.info), detail::Declared<K>(key.info),
                           detail::RangeOf(key.info));
}
template <Kind K>
ValueOf<K> Get(const Key<K, Ids::One>& key, std::string_view id) {
    return detail::Read<K>(key.info, Name(key.info, id), detail::Declared<K>(key.info),
                           detail::RangeOf(key.info));
}
template <Kind K>
ValueOf<K> Get(const Key<K, Ids::Two>& key, std::string_view id, std::string_view second) {
    return detail::Read<K>(key.info, Name(key.info, id, second), detail::Declared<K>(key.info),
                           detail::RangeOf(key.info));
}

// A level read within its data row's range as well as the declared one.
inline int Get(const Key<Kind::Int, Ids::One>& key, std::string_view id, Within range) {
    Within declared = detail::RangeOf(key.info);
    Within both{std::max(range.lowest, declared.lowest), std::min(range.highest, declared.highest)};
    return detail::ReadInt(key.info, Name(key.info, id), static_cast<int>(key.info.defaultValue),
                           both);
}

// Reads whose default the rules take from the data, not from the declaration (a card's winner
// cycle comes from its odds).
template <Kind K>
ValueOf<K> GetOr(const Key<K>& key, ValueOf<K> fallback) {
    return detail::Read<K>(key.info, Name(key.info), fallback, detail::RangeOf(key.info));
}
template <Kind K>
ValueOf<K> GetOr(const Key<K, Ids::Two>& key, std::string_view id, std::string_view second,
                 ValueOf<K> fallback) {
    return detail::Read<K>(key.info, Name(key.info, id, second), fallback,
                           detail::RangeOf(key.info));
}

// Writes ----------------------------------------------------------------------------------------
template <Kind K>
void Set(const Key<K>& key, const ValueOf<K>& value) {
    detail::Write<K>(Name(key.info), value);
}
template <Kind K>
void Set(const Key<K, Ids::One>& key, std::string_view id, const ValueOf<K>& value) {
    detail::Write<K>(Name(key.info, id), value);
}
template <Kind K>
void Set(const Key<K, Ids::Two>& key, std::string_view id, std::string_view second,
         const ValueOf<K>& value) {
    detail::Write<K>(Name(key.info, id, second), value);
}

// The flags the tutorial trees name at run time ("GetOff"): a declared global bool key, or
// nothing (logged once per name).
const keys::KeyInfo* FindFlag(std::string_view name);

// Every key in the save, sorted (what a wipe would delete).
std::vector<std::string> StoredKeys();

}  // namespace Mirvane::Save
