#pragma once
// The numbers typed into the developer panel's cheat boxes: the whole text must be one finite
// number (spaces around it allowed), so a typo is refused before anything changes.
#include <optional>
#include <string_view>

namespace Mirvane {

std::optional<double> ReadCheatNumber(std::string_view typed);
// A whole number that fits an int.
std::optional<int> ReadCheatInt(std::string_view typed);

}  // namespace Mirvane
