#pragma once
// How an office row words its figure and the next level's gain: the VIP chance in percent, the
// checkout in seconds (the gain shrinks it), the rest as plain numbers.
#include <string>

#include "core/Ids.h"

namespace Mirvane {

// Up to two decimals, without trailing zeros: 5, 7.5, 0.33.
std::string ChangeNumString(float value);
std::string OfficeFigureText(OfficeID id, float figure);
std::string OfficeGainText(OfficeID id, float gain);

}  // namespace Mirvane
