/*
 * Reads typed text strictly, giving a number or nothing, with the whole-number reader built on the
 * general one.
 */
#include "ui/CheatNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Mirvane {
namespace {

std::string_view Trim(std::string_view s) {
    const char* kSpace = " \t\r\n";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::optional<double> ReadCheatNumber(std::string_view typed) {
    std::string_view s = Trim(typed);
    // std::from_chars takes no leading plus, so "+5" is stripped to "5" first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // The end check refuses "12a", and isfinite refuses "inf" and "nan", which from_chars accepts.
    if (s.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ReadCheatInt(std::string_view typed) {
    std::optional<double> value = ReadCheatNumber(typed);
    // The range is checked before the cast, which is undefined for a double outside int. "1e3"
    // passes as 1000; "2.5" doesn't.
    if (!value || *value != std::floor(*value) || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace Mirvane
