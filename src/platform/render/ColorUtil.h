#pragma once
// Colours as the data files write them: "#RRGGBB", "#RRGGBBAA" (the '#' optional), or an
// array of 3 or 4 numbers in 0..1. Values are display colours, used as written.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "platform/math/Vector.h"

namespace sw {

std::optional<Color> ParseHexColor(std::string_view text);
std::optional<Color> ColorFromJson(const nlohmann::json& value);
// 0..1 floats to bytes, rounded and clamped.
uint32_t PackColor(Color c);  // bytes r, g, b, a in memory order
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            alpha};
}

}  // namespace sw
