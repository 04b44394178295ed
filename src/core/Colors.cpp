/*
 * Turns pairs of hex digits into colour channels from 0 to 1.
 */
#include "core/Colors.h"

#include <charconv>

namespace Mirvane {
namespace {
// "80" gives 128 / 255, about 0.502; a pair that is cut short or does not start with a hex digit
// gives 0.
float Channel(std::string_view hex, size_t at) {
    unsigned value = 0;
    if (hex.size() >= at + 2)
        std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
    return static_cast<float>(value) / 255.0f;
}
}  // namespace

sw::Color HexToColor(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    float alpha = hex.size() == 8 ? Channel(hex, 6) : 1.0f;
    return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), alpha};
}

}  // namespace Mirvane
