#pragma once
// Colours as the recipes write them: "#RRGGBB", "#RRGGBBAA" or "@name" from the palette, each
// optionally followed by modifiers: "*0.7" darkens (multiplies), "+0.3" lightens towards white,
// "~0.5" scales the alpha. "#43A047*0.7~0.5" is a darker, half-transparent green.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace atlasgen {

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

Color Mix(const Color& x, const Color& y, float t);

using Palette = std::map<std::string, std::string, std::less<>>;

// Nothing when the text is not a colour; *error says why.
std::optional<Color> ParseColor(std::string_view text, const Palette& palette, std::string* error);

}  // namespace atlasgen
