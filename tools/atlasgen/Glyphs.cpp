/*
 * Renders text and emoji to premultiplied images through SDL_ttf. The constructor starts the
 * library and opens the emoji font plus a first text font, and ok() tells whether that worked.
 * Text() picks an opened font per size, outline and weight, and lays the body over a wider outline
 * run; Emoji() checks the code points first and keeps its results. Both return an empty image on
 * failure and leave the reason in error_.
 */
#include "atlasgen/Glyphs.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>

namespace atlasgen {
namespace {

constexpr int kEmojiSize = 109;  // the one size the colour emoji font carries

// The colour emoji font has no glyph for the emoji presentation selector: drop it.
std::string WithoutVariationSelectors(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // EF B8 8F is the UTF-8 form of U+FE0F.
        if (i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i]) == 0xEF &&
            static_cast<unsigned char>(utf8[i + 1]) == 0xB8 &&
            static_cast<unsigned char>(utf8[i + 2]) == 0x8F) {
            i += 2;
            continue;
        }
        out += utf8[i];
    }
    return out;
}

// Takes ownership of the surface and frees it, so a render call can be passed in directly; its
// null on failure becomes an empty image.
Image FromSurface(SDL_Surface* surface) {
    if (!surface)
        return {};
    // On little-endian machines this format lies in memory as R, G, B, A bytes, the order
    // FromRgba8 reads. The pitch is passed along because rows may be padded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        return {};
    Image img =
        Image::FromRgba8(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    return img;
}

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

}  // namespace

Glyphs::Glyphs(std::string textFont, std::string emojiFont)
    : textFont_(std::move(textFont)), emojiFont_(std::move(emojiFont)) {
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    emoji_ = TTF_OpenFont(emojiFont_.c_str(), kEmojiSize);
    if (!emoji_) {
        error_ = "cannot open the emoji font " + emojiFont_ + ": " + TTF_GetError();
        return;
    }
    // Opens one text font now, so that a bad path shows at start and not at the first text.
    if (!Font(32, 0, false)) {
        error_ = "cannot open the text font " + textFont_ + ": " + TTF_GetError();
        return;
    }
    ok_ = true;
}

Glyphs::~Glyphs() {
    // The fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (emoji_)
        TTF_CloseFont(emoji_);
    TTF_Quit();
}

// Outline and style are settings of the font handle itself, so each combination gets its own
// handle. The map owns the handles until the destructor; a failed open is not stored.
TTF_Font* Glyphs::Font(int size, int outline, bool bold) {
    auto key = std::make_tuple(size, outline, bold);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(textFont_.c_str(), size);
    if (!font)
        return nullptr;
    TTF_SetFontOutline(font, outline);
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

Image Glyphs::Text(std::string_view utf8, const TextStyle& style) {
    std::string text(utf8);
    int size = std::max(4, static_cast<int>(std::lround(style.size)));
    TTF_Font* font = Font(size, 0, style.bold);
    if (!font) {
        error_ = std::string("text font: ") + TTF_GetError();
        return {};
    }
    Image body = FromSurface(TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(style.color)));
    if (body.empty()) {
        error_ = "cannot draw the text '" + text + "': " + TTF_GetError();
        return {};
    }
    // Rounds to whole pixels, so an outline under 0.5 draws none.
    int outline = static_cast<int>(std::lround(style.outline));
    if (outline <= 0)
        return body;
    TTF_Font* outer = Font(size, outline, style.bold);
    Image ring =
        outer ? FromSurface(TTF_RenderUTF8_Blended(outer, text.c_str(), ToSdl(style.outlineColor)))
              : Image{};
    // If the outline cannot be drawn, the plain text is still returned.
    if (ring.empty())
        return body;
    // SDL_ttf grows the outlined glyph run by the outline on every side.
    ring.Over(body, outline, outline);
    return ring;
}

Image Glyphs::Emoji(std::string_view utf8) {
    // The key is the text as given, so the same emoji with and without the selector takes two
    // entries.
    if (auto it = emojiCache_.find(utf8); it != emojiCache_.end())
        return it->second;
    std::string text = WithoutVariationSelectors(utf8);
    // Refuse glyphs the font does not have rather than drawing an empty box.
    const char* p = text.c_str();
    while (*p) {
        Uint32 cp = 0;
        auto c = static_cast<unsigned char>(*p);
        // The lead byte tells how many bytes follow, and each of those adds six bits: F0 9F 98 80
        // has three, and 0, 1F, 18, 00 join to U+1F600.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int i = 0; i < extra && p[i + 1]; ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(p[i + 1]) & 0x3F);
        p += extra + 1;
        if (!TTF_GlyphIsProvided32(emoji_, cp)) {
            error_ = "the emoji font has no glyph for '" + text + "'";
            return {};
        }
    }
    Image img =
        FromSurface(TTF_RenderUTF8_Blended(emoji_, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (img.empty())
        error_ = "cannot draw the emoji '" + text + "': " + TTF_GetError();
    else
        emojiCache_.emplace(std::string(utf8), img);
    return img;
}

}  // namespace atlasgen
