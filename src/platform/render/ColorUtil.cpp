/*
 * Reads colours from hex text or JSON and packs them into bytes for vertices and instances. Both
 * readers answer nullopt for malformed input and leave a missing alpha at 1. JSON numbers are not
 * clamped until PackColor.
 */
#include "platform/render/ColorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace sw {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
uint8_t ToByte(float v) {
    // Rounds instead of truncating: 0.5 becomes 127.5, which lround takes to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[i * 2]), lo = HexDigit(text[i * 2 + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // Two digits make a channel: "80" is 8 * 16 + 0 = 128, about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ColorFromJson(const nlohmann::json& value) {
    if (value.is_string())
        return ParseHexColor(value.get<std::string>());
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number())
            return std::nullopt;
        channels[i] = value[i].get<float>();
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

uint32_t PackColor(Color c) {
    uint8_t bytes[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    uint32_t packed;
    // Copying bytes keeps the r, g, b, a memory order on any machine. The integer itself varies:
    // opaque red is 0xFF0000FF on little-endian.
    std::memcpy(&packed, bytes, sizeof packed);
    return packed;
}

}  // namespace sw
