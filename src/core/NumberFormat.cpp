#include "core/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace Mirvane::NumberFormat {
namespace {

// "0.##": at most two decimals, trailing zeros dropped, a point as separator whatever the
// machine's locale says (the game's texts are the same in every language).
std::string TwoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    if (auto dot = text.find('.'); dot != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

// "##": an empty text for zero.
std::string Hashes(int value) {
    return value == 0 ? std::string() : std::to_string(value);
}

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

std::string Num2String(double num) {
    const char* suffix = "";
    if (num >= 1000) {
        num /= 1000;
        suffix = "K";
    }
    if (num >= 1000) {
        num /= 1000;
        suffix = "M";
    }
    if (num >= 1000) {
        num /= 1000;
        suffix = "B";
    }
    // Truncate, not round: 1239.9 is 1.23K. The small nudge keeps 0.29 * 100 from becoming 28.
    double truncated = std::floor(num * 100 + 1e-9) / 100;
    return TwoDecimals(truncated) + suffix;
}

std::string double2String(double value) {
    return Num2String(value);
}
std::string float2String(float value) {
    return Num2String(static_cast<double>(value));
}
std::string int2String(int value) {
    return Num2String(static_cast<double>(value));
}

std::string Second2Times(int second) {
    int h = second / 3600;
    int m = second / 60 - h * 60;
    int s = second % 60;
    return Hashes(h) + (second >= 3600 ? "h" : "") + Hashes(m) + (m > 0 ? "m" : "") + Hashes(s) +
           (s > 0 ? "s" : "");
}

std::string Second2Times_1(int second) {
    int m = second / 60 - (second / 3600) * 60;
    return TwoDigits(m) + ":" + TwoDigits(second % 60);
}

std::string Second2Times_2(int second) {
    int m = second / 60 - (second / 3600) * 60;
    return TwoDigits(second / 3600) + ":" + TwoDigits(m) + ":" + TwoDigits(second % 60);
}

int Second2Diamond(int second) {
    return static_cast<int>(std::ceil(static_cast<float>(second) / 60.0f));
}

}  // namespace Mirvane::NumberFormat
