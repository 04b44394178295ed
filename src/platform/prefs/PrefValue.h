#pragma once
// What the preference store holds: typed values and the changes queued for the writer.
#include <cstdint>
#include <string>
#include <variant>

namespace sw {

// The `kind` column of the prefs table; the order matches the variant below.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& value) {
    return static_cast<PrefKind>(value.index());
}

// Identical values, floats compared bit for bit (so -0 replaces 0 and NaN is rewritten).
bool SameValue(const PrefValue& a, const PrefValue& b);

// Set, Delete and DeleteAll change the prefs table (DeleteAll empties the history too);
// SetRow writes one history row (`row`, the text in `value`) and TrimRows removes every row
// numbered below `row`. They travel in the same batches, so one transaction holds both tables.
struct PrefChange {
    enum class Type : uint8_t { Set, Delete, DeleteAll, SetRow, TrimRows };
    Type type = Type::Set;
    std::string key;
    PrefValue value;
    int64_t row = 0;
};

}  // namespace sw
