/*
 * Carries out the checked reads and the writes behind the templates of Save.h, on the backend that
 * GameDataManager holds. A read compares the stored kind with the one its key needs, then looks
 * for the key, then tests the value; a failed test logs one line through Reject and returns the
 * fallback, leaving the stored value as it was. Doubles travel as text, since the store itself
 * knows only ints, floats and strings.
 */
#include "core/Save.h"

#include <cmath>
#include <optional>
#include <set>

#include "core/DoubleText.h"
#include "core/GameDataManager.h"
#include "core/TimeTool.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace Mirvane::Save {
namespace {

using keys::KeyInfo;

SaveBackend& Store() {
    return GameDataManager::Instance().backend();
}

double NowSeconds() {
    return TimeTool::NowTime2Double(sw::World::Current().time());
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The stored value as the log shows it: numbers as they are, text in quotes.
std::string StoredText(const std::string& name, StoredKind kind) {
    switch (kind) {
        case StoredKind::Int:
            return std::to_string(Store().GetInt(name, 0));
        case StoredKind::Float:
            return DoubleToText(Store().GetFloat(name, 0));
        case StoredKind::String:
            return Quoted(Store().GetString(name, ""));
    }
    // Reached only by a value outside the enum, as the switch names all three kinds.
    return {};
}

std::string NumberText(double value) {
    return DoubleToText(value);
}

// The one line a bad value gets.
void Reject(const std::string& name, const std::string& stored, const std::string& why,
            const std::string& fallback) {
    sw::log::Warning("存档数据" + name + "的值" + stored + "无效(" + why + "), 改用默认值" +
                     fallback);
}

// Why a number is outside [lowest, highest]; nothing when it is inside.
std::optional<std::string> OutOfRange(double value, double lowest, double highest) {
    // NaN compares false both ways and would count as inside, so the float and double readers test
    // for a finite number first.
    if (value < lowest)
        return "小于" + NumberText(lowest);
    if (value > highest)
        return "大于" + NumberText(highest);
    return std::nullopt;
}

// Present keys of another store kind than the key's own are bad values.
bool WrongKind(const std::string& name, StoredKind expected, const std::string& fallback) {
    // An absent key has no kind and is not a wrong one: the result is false, and the caller still
    // has to ask HasKey.
    std::optional<StoredKind> kind = Store().KindOf(name);
    if (!kind || *kind == expected)
        return false;
    const char* want = expected == StoredKind::Int     ? "应存为整数"
                       : expected == StoredKind::Float ? "应存为浮点数"
                                                       : "应存为文本";
    // The text is fetched by the kind actually found; the getter of the expected kind would only
    // answer its default, and the log would hide the bad value.
    Reject(name, StoredText(name, *kind), want, fallback);
    return true;
}

}  // namespace

std::string Name(const KeyInfo& key, std::string_view id, std::string_view second) {
    std::string name(key.name);
    name += id;
    name += second;
    return name;
}

namespace detail {

double DefaultOf(const KeyInfo& key) {
    // The default of a Date key is the present moment as an OLE date, so the declared default is
    // passed over. Stamp keys do take their declared one.
    if (key.kind == Kind::Date)
        return TimeTool::LocalSecondsToOleDate(NowSeconds());
    return key.defaultValue;
}

bool ReadBool(const KeyInfo&, const std::string& name, bool fallback) {
    std::string fallbackText = fallback ? "true" : "false";
    if (WrongKind(name, StoredKind::Int, fallbackText))
        return fallback;
    if (!Store().HasKey(name))
        return fallback;
    int stored = Store().GetInt(name, 0);
    if (stored == 1 || stored == 0)
        return stored == 1;
    Reject(name, std::to_string(stored), "标志只能是1或0", fallbackText);
    return fallback;
}

// The bounds come from `range`, not from the key, so that a data row can narrow them. With 1 to 50
// passed in, a stored 50 is returned, while 51 is logged and reads as the fallback.
int ReadInt(const KeyInfo&, const std::string& name, int fallback, Within range) {
    std::string fallbackText = std::to_string(fallback);
    if (WrongKind(name, StoredKind::Int, fallbackText) || !Store().HasKey(name))
        return fallback;
    int stored = Store().GetInt(name, fallback);
    if (auto why = OutOfRange(stored, range.lowest, range.highest)) {
        Reject(name, std::to_string(stored), *why, fallbackText);
        return fallback;
    }
    return stored;
}

float ReadFloat(const KeyInfo& key, const std::string& name, float fallback) {
    std::string fallbackText = NumberText(fallback);
    if (WrongKind(name, StoredKind::Float, fallbackText) || !Store().HasKey(name))
        return fallback;
    float stored = Store().GetFloat(name, fallback);
    std::optional<std::string> why;
    if (!std::isfinite(stored))
        why = "不是有限数";
    else
        why = OutOfRange(stored, key.lowest, key.highest);
    if (why) {
        Reject(name, NumberText(stored), *why, fallbackText);
        return fallback;
    }
    return stored;
}

double ReadNumber(const KeyInfo& key, const std::string& name, double fallback) {
    std::string fallbackText = NumberText(fallback);
    if (WrongKind(name, StoredKind::String, fallbackText) || !Store().HasKey(name))
        return fallback;
    // The raw text is kept for the log, since it may not parse to any number.
    std::string text = Store().GetString(name, "");
    std::optional<double> stored = TextToDouble(text);
    std::optional<std::string> why;
    if (!stored) {
        why = "不是数字";
    } else if (!std::isfinite(*stored)) {
        // This has to come before the comparisons below: the distance from NaN to now is NaN,
        // which is never greater than a century, so it would pass as a time.
        why = "不是有限数";
    } else if (key.kind == Kind::Stamp || key.kind == Kind::Date) {
        // Stamps and dates are judged by their distance from now, in either direction; their
        // declared bounds are both 0 and must not be applied. Stamps count seconds and dates count
        // days, so `now` and `century` have to change unit together.
        double now = NowSeconds();
        if (key.kind == Kind::Date)
            now = TimeTool::LocalSecondsToOleDate(now);
        double century = key.kind == Kind::Date ? keys::kCenturyDays : keys::kCenturySeconds;
        if (std::abs(*stored - now) > century)
            why = "离现在超过一百年";
    } else {
        why = OutOfRange(*stored, key.lowest, key.highest);
    }
    if (why) {
        Reject(name, Quoted(text), *why, fallbackText);
        return fallback;
    }
    return *stored;
}

// Only the kind is checked, and the content is left to the caller. HasKey is not needed, because
// an absent key gives the same empty text as a rejected one.
std::string ReadText(const KeyInfo&, const std::string& name) {
    if (WrongKind(name, StoredKind::String, Quoted("")))
        return {};
    return Store().GetString(name, "");
}

// None of the writers checks a range. A value outside the declared one is stored as given, and the
// next read rejects it.
void WriteBool(const std::string& name, bool value) {
    Store().SetInt(name, value ? 1 : 0);
}
void WriteInt(const std::string& name, int value) {
    Store().SetInt(name, value);
}
void WriteFloat(const std::string& name, float value) {
    Store().SetFloat(name, value);
}
// Text keeps digits that the store's float would lose: 16777217 would come back as 16777216.
// ReadNumber expects the String kind, so both sides have to change together.
void WriteNumber(const std::string& name, double value) {
    Store().SetString(name, DoubleToText(value));
}
void WriteText(const std::string& name, const std::string& value) {
    Store().SetString(name, value);
}

}  // namespace detail

const KeyInfo* FindFlag(std::string_view name) {
    // A per-entity flag such as GetPut is refused as well, because without its IDs the bare name
    // is no stored key.
    const KeyInfo* key = keys::Find(name);
    if (key && key->kind == Kind::Bool && key->ids == Ids::None)
        return key;
    // Lives as long as the process, so a tree that asks for the same bad name again and again logs
    // it once; `insert` reports true only for a new name.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        sw::log::Error("行为树标志" + std::string(name) + "不是已声明的存档布尔键");
    return nullptr;
}

std::vector<std::string> StoredKeys() {
    return Store().Keys();
}

}  // namespace Mirvane::Save
