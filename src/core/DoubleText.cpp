/*
 * Converts doubles to save text and back without regard to locale. Fifteen digits cannot hold
 * every double exactly, so a value read back can differ slightly from the one saved: 0.1 + 0.2
 * returns as 0.3. Infinities and NaN travel as fixed words that both functions must spell alike.
 */
#include "core/DoubleText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace Mirvane {

std::string DoubleToText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, end);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (text == "-0")
        text = "0";
    return text;
}

std::optional<double> TextToDouble(std::string_view text) {
    if (text == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    // std::from_chars does not accept a leading plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters refuse the whole text, as in "12abc". Empty text passes this check and
    // is refused by the last error check below.
    if (ptr != text.data() + text.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // 15 digits of the largest double round up past it: read such text as infinity (and
        // a too-small one as zero) rather than losing the value.
        bool negative = text.front() == '-';
        bool tiny = text.find("E-") != std::string_view::npos;
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    if (ec != std::errc{})
        return std::nullopt;
    return value;
}

}  // namespace Mirvane
