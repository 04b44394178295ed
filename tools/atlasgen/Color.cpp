/*
 * Parses a colour text into channel floats. The part before the first modifier gives a base
 * colour, from hex digits or by way of a palette entry, and the modifiers then change it from left
 * to right. A palette entry goes through ParseColor again, so it can carry modifiers of its own.
 * Channels are clamped once, after the last modifier.
 */
#include "atlasgen/Color.h"

#include <algorithm>
#include <cstdlib>

namespace atlasgen {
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

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour; eight digits overwrite it.
    float channel[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

}  // namespace

Color Mix(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

std::optional<Color> ParseColor(std::string_view text, const Palette& palette, std::string* error) {
    size_t end = text.find_first_of("*+~");
    std::string_view base = text.substr(0, end);
    std::optional<Color> color;
    if (!base.empty() && base[0] == '#') {
        color = ParseHex(base.substr(1));
    } else if (!base.empty() && base[0] == '@') {
        auto it = palette.find(base.substr(1));
        if (it == palette.end()) {
            *error = "unknown palette colour '" + std::string(base) + "'";
            return std::nullopt;
        }
        // Palette entries may themselves carry modifiers, but not refer to other entries.
        if (!it->second.empty() && it->second[0] == '@') {
            *error = "palette colour '" + std::string(base) + "' refers to another entry";
            return std::nullopt;
        }
        // The recursion goes one level deep at most, because entries starting with '@' were
        // refused above.
        color = ParseColor(it->second, palette, error);
    }
    // A more exact message from the palette step is kept. Callers should pass in an empty string,
    // or this text is not set.
    if (!color) {
        if (error->empty())
            *error = "not a colour: '" + std::string(text) + "'";
        return std::nullopt;
    }
    while (end != std::string_view::npos) {
        char op = text[end];
        size_t next = text.find_first_of("*+~", end + 1);
        std::string number(
            text.substr(end + 1, next == std::string_view::npos ? next : next - end - 1));
        char* stop = nullptr;
        float v = std::strtof(number.c_str(), &stop);
        if (number.empty() || *stop != '\0') {
            *error = "bad colour modifier in '" + std::string(text) + "'";
            return std::nullopt;
        }
        // Values may leave 0..1 between modifiers: "#808080*4*0.25" goes from 0.5 to 2 and back to
        // 0.5, where clamping at each step would end at 0.25.
        if (op == '*') {
            color->r *= v, color->g *= v, color->b *= v;
        } else if (op == '+') {
            Color lit = Mix(*color, Color{1, 1, 1, color->a}, v);
            *color = lit;
        } else {
            color->a *= v;
        }
        end = next;
    }
    color->r = std::clamp(color->r, 0.0f, 1.0f);
    color->g = std::clamp(color->g, 0.0f, 1.0f);
    color->b = std::clamp(color->b, 0.0f, 1.0f);
    color->a = std::clamp(color->a, 0.0f, 1.0f);
    return color;
}

}  // namespace atlasgen
