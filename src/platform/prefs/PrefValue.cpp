/*
 * Decides whether two stored values are identical, comparing kinds first, then floats by bit
 * pattern and other kinds with ==.
 */
#include "platform/prefs/PrefValue.h"

#include <bit>

namespace sw {

bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace sw
