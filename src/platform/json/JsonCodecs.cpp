/*
 * Sorts a JSON value into a name or an int64_t for the enum codecs, and writes either form back.
 */
#include "platform/json/JsonCodecs.h"

#include <cmath>
#include <limits>

#include "platform/json/JsonInternal.h"

namespace sw::json {
namespace {
using internal::Json;
}  // namespace

bool ReadNameOrNumber(const Json& in, NameOrNumber& out, std::string& why) {
    if (in.is_string()) {
        out.isNumber = false;
        out.name = in.get_ref<const std::string&>();
        return true;
    }
    // The unsigned test comes first because is_number_integer() also accepts unsigned values. One
    // above the int64_t maximum, such as 9223372036854775808, falls through to the refusal below.
    if (in.is_number_unsigned()) {
        auto u = in.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            out.isNumber = true;
            out.number = static_cast<int64_t>(u);
            return true;
        }
    } else if (in.is_number_integer()) {
        out.isNumber = true;
        out.number = in.get<int64_t>();
        return true;
    } else if (in.is_number_float()) {
        // 3.0 names member 3; 2.5 names nothing.
        double d = in.get<double>();
        // NaN fails the first test and infinity the second. The bound lies just under 2^53, where
        // doubles still represent every whole number exactly.
        if (std::trunc(d) == d && std::abs(d) < 9.0e15) {
            out.isNumber = true;
            out.number = static_cast<int64_t>(d);
            return true;
        }
    }
    why = "expected a member name or a whole number, found " + internal::Describe(in);
    return false;
}

void WriteName(std::string_view name, Json& out) {
    out = std::string(name);
}

void WriteNumber(int64_t number, Json& out) {
    out = number;
}

}  // namespace sw::json
