#pragma once
#include <string_view>

#include "platform/math/Vector.h"

namespace Mirvane {

// "#RRGGBB" or "RRGGBBAA" (the "#" optional) to a colour; alpha only from exactly eight digits.
sw::Color HexToColor(std::string_view hex);

}  // namespace Mirvane
