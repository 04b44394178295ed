#pragma once
// Doubles are saved as text with 15 significant digits, the same in every locale: 0.3 for
// 0.1 + 0.2, 0.333333333333333 for a third, 1E+15 and 1.5E-05 in exponent form.
#include <optional>
#include <string>
#include <string_view>

namespace Mirvane {

std::string DoubleToText(double value);
// Nothing when the text is not a number (the game never writes such text).
std::optional<double> TextToDouble(std::string_view text);

}  // namespace Mirvane
