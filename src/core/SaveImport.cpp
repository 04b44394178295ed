/*
 * Judges a save file row by row before it may replace the current save. ImportSaveFile gives
 * sw::ImportSave two callbacks, one for keys and one for history, and each answers with a reason
 * to refuse or an empty string. CheckStoredValue finds the key's declaration and applies tests
 * like those of the reads in Save.cpp, but reports the reason where a read would fall back to a
 * default.
 */
#include "core/SaveImport.h"

#include <chrono>
#include <cmath>

#include "core/DoubleText.h"
#include "core/IncomeRecord.h"
#include "core/SaveKeys.h"
#include "core/TimeTool.h"

namespace Mirvane {
namespace {

using keys::Ids;
using keys::KeyInfo;
using keys::Kind;

// The declaration of a stored name: the global key of that name, or the per-entity key whose
// prefix it starts with (the longest, when one prefix starts another).
const KeyInfo* DeclarationOf(const std::string& storedName) {
    // A per-entity prefix standing alone is not accepted here, and the size test below refuses it
    // too: "EquipmentPipeline_1" finds Equipment, while plain "Equipment" finds nothing.
    if (const KeyInfo* key = keys::Find(storedName); key && key->ids == Ids::None)
        return key;
    const KeyInfo* best = nullptr;
    for (const KeyInfo& key : keys::All())
        if (key.ids != Ids::None && storedName.size() > key.name.size() &&
            storedName.starts_with(key.name) && (!best || key.name.size() > best->name.size()))
            best = &key;
    return best;
}

// Empty means inside the range. NaN would also give empty, so callers rule it out first.
std::string InRange(double value, const KeyInfo& key) {
    if (value < key.lowest)
        return "below " + DoubleToText(key.lowest);
    if (value > key.highest)
        return "above " + DoubleToText(key.highest);
    return {};
}

}  // namespace

std::string CheckStoredValue(const std::string& storedName, const sw::PrefValue& value,
                             double nowLocalSeconds) {
    const KeyInfo* key = DeclarationOf(storedName);
    if (!key)
        return "key '" + storedName + "' is not one this game keeps";
    auto why = [&](const std::string& reason) { return "key '" + storedName + "' " + reason; };
    // At most one of these is non-null, and nothing is converted: a Float key holding the whole
    // number 1 is refused.
    const int32_t* whole = std::get_if<int32_t>(&value);
    const float* real = std::get_if<float>(&value);
    const std::string* text = std::get_if<std::string>(&value);
    switch (key->kind) {
        case Kind::Unused:
            return {};  // a reserved name an older save may hold; nothing reads it
        case Kind::Bool:
            if (!whole || (*whole != 0 && *whole != 1))
                return why("is not a flag of 1 or 0");
            return {};
        case Kind::Int:
            if (!whole)
                return why("is not a whole number");
            if (auto range = InRange(*whole, *key); !range.empty())
                return why("is " + range);
            return {};
        case Kind::Float:
            if (!real || !std::isfinite(*real))
                return why("is not a finite number");
            if (auto range = InRange(*real, *key); !range.empty())
                return why("is " + range);
            return {};
        case Kind::Record:
            if (!text)
                return why("is not text");
            return {};
        case Kind::Money:
        case Kind::Stamp:
        case Kind::Date:
            // These three are stored as text and share the parsing below.
            break;
    }
    std::optional<double> number = text ? TextToDouble(*text) : std::nullopt;
    if (!number || !std::isfinite(*number))
        return why("is not a finite number");
    if (key->kind == Kind::Money) {
        if (auto range = InRange(*number, *key); !range.empty())
            return why("is " + range);
        return {};
    }
    // The value, `now` and `century` must be in one unit: a day is 86400 in a stamp but 1 in an
    // OLE date.
    double now = nowLocalSeconds;
    double century = keys::kCenturySeconds;
    if (key->kind == Kind::Date) {
        now = TimeTool::LocalSecondsToOleDate(now);
        century = keys::kCenturyDays;
    }
    if (std::abs(*number - now) > century)
        return why("is a time more than a century from now");
    return {};
}

sw::PrefImportOutcome ImportSaveFile(const std::filesystem::path& saveDir,
                                     const std::filesystem::path& source) {
    // Taken once, so that every row is compared with the same moment.
    const double now = TimeTool::LocalSeconds(std::chrono::system_clock::now());
    sw::PrefImportChecks checks;
    checks.row = [now](const std::string& key, const sw::PrefValue& value) {
        return CheckStoredValue(key, value, now);
    };
    checks.history = [](int64_t minute, const std::string& record) {
        std::string error;
        if (minute < 0)
            return "history minute " + std::to_string(minute) + " is before the first";
        // The parsed record is dropped; only whether it parses matters here.
        if (!RecordFromText(record, error))
            return "history minute " + std::to_string(minute) + " is no record: " + error;
        // Spelled out because the lambda's return type is deduced, and a bare {} would not
        // compile.
        return std::string();
    };
    return sw::ImportSave(saveDir, source, checks);
}

}  // namespace Mirvane
