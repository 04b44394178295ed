/*
 * Turns office figures into the short texts of a row. Figure and gain both go through
 * ChangeNumString, so they round alike.
 */
#include "officepanels/OfficeFigures.h"

#include <cmath>
#include <cstdio>

namespace Mirvane {

std::string ChangeNumString(float value) {
    char text[32];
    // Printing exactly two decimals guarantees a point that stops the trimming: 100 becomes
    // "100.00", then "100." and "100", keeping its own zeros.
    std::snprintf(text, sizeof text, "%.2f", std::round(static_cast<double>(value) * 100) / 100);
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    // A tiny negative such as -0.001 rounds to negative zero, which prints as "-0.00" and trims to
    // "-0".
    return s == "-0" ? "0" : s;
}

std::string OfficeFigureText(OfficeID id, float figure) {
    switch (id) {
        case OfficeID::Office_3:
            return ChangeNumString(figure * 100) + "%";
        case OfficeID::Office_5:
            return ChangeNumString(figure) + "s";
        default:
            return ChangeNumString(figure);
    }
}

std::string OfficeGainText(OfficeID id, float gain) {
    switch (id) {
        case OfficeID::Office_3:
            return "+ " + ChangeNumString(gain * 100) + "%";
        case OfficeID::Office_5:
            return "- " + ChangeNumString(gain) + "s";
        default:
            return "+ " + ChangeNumString(gain);
    }
}

}  // namespace Mirvane
