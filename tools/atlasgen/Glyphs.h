#pragma once
// Text and emoji glyphs through SDL_ttf, which needs no display. The emoji font is a bitmap
// font with one fixed size; its glyphs come out at that size and are scaled by the caller.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "atlasgen/Color.h"
#include "atlasgen/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace atlasgen {

struct TextStyle {
    float size = 32;  // pixels
    Color color{1, 1, 1, 1};
    bool bold = false;
    float outline = 0;  // pixels of outline around each glyph
    Color outlineColor{0, 0, 0, 1};
};

class Glyphs {
public:
    Glyphs(std::string textFont, std::string emojiFont);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Empty image (and error() set) when the font cannot draw the text.
    Image Text(std::string_view utf8, const TextStyle& style);
    // The emoji at the font's own size, colours as drawn.
    Image Emoji(std::string_view utf8);

private:
    TTF_Font* Font(int size, int outline, bool bold);

    std::string textFont_, emojiFont_;
    bool ok_ = false;
    std::string error_;
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
    TTF_Font* emoji_ = nullptr;
    std::map<std::string, Image, std::less<>> emojiCache_;  // recipes reuse the same few glyphs
};

}  // namespace atlasgen
