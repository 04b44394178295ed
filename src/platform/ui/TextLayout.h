#pragma once
// Laying text out in a box: rich-text colour tags, wrapping at spaces or between CJK
// characters, and alignment. Works in screen pixels (y down) at one whole pixel size.
//
//     "Buy <color=#FFC107>gold</color> cards" draws "gold" in amber; tags nest, and a tag that
//     is not understood is shown as written.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Canvas2D.h"
#include "platform/ui/Font.h"

namespace sw {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextRun {
    uint32_t codepoint;
    Color color;
};

struct TextStyle {
    int pixelSize = 40;
    Color color = Color::White();
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
};

struct PlacedGlyph {
    const Glyph* glyph;
    Rect dst;
    Color color;
    uint32_t index;  // of its code point among those shown (tags not counted)
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size;  // of the laid-out lines
    int lineCount = 0;
    Vector2 end;           // the pen after the last character: x, and the top of its line
    float lineHeight = 0;  // pixels
};

// Decodes UTF-8 (a bad byte reads as U+FFFD) and applies colour tags when rich.
std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool rich = true);
// Colour names the tags accept besides "#RRGGBB[AA]"; false for an unknown name.
bool ParseTagColor(std::string_view value, Color& out);

TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, const Rect& box,
                            FontLibrary& fonts);

}  // namespace sw
