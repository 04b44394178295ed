/*
 * Rasterises glyphs with SDL_ttf into atlas pages in memory and hands those pages out as textures.
 * Init() has to succeed first; until then no glyphs or metrics are to be had. GetGlyph() answers
 * from a cache, and on a miss Rasterise() picks a font, gets a place from Pack() and copies the
 * pixels in, widening the page's range of dirty rows. PageTexture() uploads that range, so ask for
 * a page's texture after the glyphs to be drawn from it.
 */
#include "platform/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"

namespace sw {
namespace {

constexpr const char* kMainFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The only size the colour emoji bitmaps come in.
constexpr int kEmojiBitmapSize = 109;
constexpr int kPadding = 2;  // between glyphs, so linear filtering never bleeds a neighbour in

}  // namespace

// Owns one open font at one size and closes it when destroyed, which has to happen before
// TTF_Quit().
struct FontLibrary::FontHandle {
    TTF_Font* font = nullptr;
    int height = 0, ascent = 0;
    ~FontHandle() {
        if (font)
            TTF_CloseFont(font);
    }
    static std::unique_ptr<FontHandle> Open(const std::string& path, int size) {
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (!f)
            return nullptr;
        auto h = std::make_unique<FontHandle>();
        h->font = f;
        h->height = TTF_FontHeight(f);
        h->ascent = TTF_FontAscent(f);
        return h;
    }
};

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    // Members are destroyed only after this body, which would close the fonts after TTF_Quit(), so
    // they are let go here first.
    mainFonts_.clear();
    emojiFont_.reset();
    if (ok_)
        TTF_Quit();
}

void FontLibrary::Init() {
    if (TTF_Init() != 0) {
        log::Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    mainPath_ = kMainFont;
    emojiPath_ = kEmojiFont;
    ok_ = true;
    // A trial opening, which needs ok_ set already because MainFont() returns null without it. On
    // failure ok_ is taken back, so the destructor does not quit SDL_ttf a second time.
    if (!MainFont(40)) {
        log::Error("text: cannot open " + mainPath_ + ": " + TTF_GetError());
        ok_ = false;
        TTF_Quit();
        return;
    }
    emojiFont_ = FontHandle::Open(emojiPath_, kEmojiBitmapSize);
    if (!emojiFont_)
        log::Warning("text: no emoji font at " + emojiPath_ + "; emoji will be missing");
}

FontLibrary::FontHandle* FontLibrary::MainFont(int pixelSize) {
    if (!ok_)
        return nullptr;
    // Each pixel size is opened once and kept. A failed opening leaves the slot null, so the next
    // call for that size tries again.
    auto& slot = mainFonts_[pixelSize];
    if (!slot)
        slot = FontHandle::Open(mainPath_, pixelSize);
    return slot.get();
}

FontMetrics FontLibrary::Metrics(int pixelSize) {
    FontHandle* f = MainFont(pixelSize);
    if (!f)
        return {};
    return {static_cast<float>(f->height), static_cast<float>(f->ascent)};
}

// Code points that go to the emoji font even when the main font has them too.
bool FontLibrary::IsEmoji(uint32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || c == 0x2B50 ||
           c == 0x2B55 || c == 0x23F0 || c == 0x23F1 || c == 0x23F3 || c == 0x231A;
}

const Glyph* FontLibrary::GetGlyph(uint32_t codepoint, int pixelSize) {
    if (!ok_ || pixelSize <= 0)
        return nullptr;
    // The size fills the upper 32 bits and the code point the lower, so no two pairs share a key:
    // 0x41 at size 40 gives 0x2800000041.
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return &it->second;
    // A null result is not cached, so a character neither font has is looked up again on each
    // request.
    return Rasterise(codepoint, pixelSize);
}

// Places glyphs left to right in rows, each row as deep as its tallest glyph. Only the last page
// takes new ones. It fails only for a glyph that cannot fit a page of full size with its padding.
bool FontLibrary::Pack(int w, int h, int& page, int& x, int& y) {
    if (w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize)
        return false;
    if (pages_.empty())
        pages_.emplace_back();
    Page* p = &pages_.back();
    // The row is full, so the next starts below its tallest glyph: from penY 2 with a row height
    // of 30, it starts at 34.
    if (p->penX + w + kPadding > kPageSize) {
        p->penX = kPadding;
        p->penY += p->rowHeight + kPadding;
        p->rowHeight = 0;
    }
    if (!Grow(*p, p->penY + h + kPadding)) {
        pages_.emplace_back();
        p = &pages_.back();
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = p->penX;
    y = p->penY;
    p->penX += w + kPadding;
    p->rowHeight = std::max(p->rowHeight, h);
    return true;
}

// Doubles the page's height until the rows fit, stopping at kPageSize: 256 asked for 600 rows
// becomes 1024 if the limit allows. When even the limit is too small it returns false and leaves
// the page unchanged. The height must start above zero, or doubling would never end.
bool FontLibrary::Grow(Page& page, int rows) {
    int height = page.image.height;
    while (height < rows && height < kPageSize)
        height = std::min(kPageSize, height * 2);
    if (height < rows)
        return false;
    if (height != page.image.height) {
        // Rows are stored top first, so the glyphs already placed keep their places.
        page.image.height = height;
        page.image.pixels.resize(static_cast<size_t>(kPageSize) * static_cast<size_t>(height) * 4);
    }
    return true;
}

const Glyph* FontLibrary::Rasterise(uint32_t codepoint, int pixelSize) {
    FontHandle* main = MainFont(pixelSize);
    FontHandle* font = main;
    bool emoji = false;
    // The emoji font steps in for listed emoji and for whatever the main font lacks, but only if
    // it has the glyph itself; otherwise the main font is kept.
    if (emojiFont_ && (IsEmoji(codepoint) || !TTF_GlyphIsProvided32(main->font, codepoint)) &&
        TTF_GlyphIsProvided32(emojiFont_->font, codepoint)) {
        font = emojiFont_.get();
        emoji = true;
    }
    if (!TTF_GlyphIsProvided32(font->font, codepoint))
        return nullptr;
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font->font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    // Emoji stand as tall as a line of the main font and sit on the same line.
    g.scale = emoji ? static_cast<float>(main->height) / static_cast<float>(font->height) : 1;
    // Metrics come in the font's own pixels, so the advance shrinks with the picture: at heights
    // of 48 and 128 the scale is 0.375, and an advance of 136 becomes 51.
    g.advance = static_cast<float>(advance) * g.scale;
    g.colored = emoji;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font->font, codepoint, {255, 255, 255, 255});
    SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw)
        SDL_FreeSurface(raw);
    if (rgba && rgba->w > 0 && rgba->h > 0) {
        int page = 0, x = 0, y = 0;
        // A glyph that gets no place is still cached with its advance, so the text after it keeps
        // its position.
        if (Pack(rgba->w, rgba->h, page, x, y)) {
            Page& p = pages_[static_cast<size_t>(page)];
            bool anyInk = false;
            SDL_LockSurface(rgba);
            for (int row = 0; row < rgba->h; ++row) {
                // Copied row by row, because a surface row may be padded to its pitch and a page
                // row is kPageSize pixels wide.
                const auto* src = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
                uint8_t* dst =
                    p.image.pixels.data() +
                    (static_cast<size_t>(y + row) * kPageSize + static_cast<size_t>(x)) * 4;
                std::memcpy(dst, src, static_cast<size_t>(rgba->w) * 4);
                for (int i = 0; i < rgba->w && !anyInk; ++i)
                    anyInk = src[i * 4 + 3] != 0;
            }
            SDL_UnlockSurface(rgba);
            // The range grows to cover every glyph placed since the last upload, so one update
            // carries them all.
            p.dirtyTop = std::min(p.dirtyTop, y);
            p.dirtyBottom = std::max(p.dirtyBottom, y + rgba->h);
            g.page = page;
            g.source = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(rgba->w),
                        static_cast<float>(rgba->h)};
            g.empty = !anyInk;
        }
    }
    if (rgba)
        SDL_FreeSurface(rgba);
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    return &(glyphs_[key] = g);
}

const Texture* FontLibrary::PageTexture(int page) {
    if (page < 0 || page >= static_cast<int>(pages_.size()))
        return nullptr;
    Page& p = pages_[static_cast<size_t>(page)];
    // A texture of another height cannot take the page's rows. It moves to retired_ instead of
    // being destroyed here, so pointers handed out earlier stay good while it is held there.
    if (p.texture && p.texture->height() != p.image.height)
        retired_.push_back(std::move(p.texture));
    if (!p.texture)
        p.texture = Renderer::Instance().CreateTexture(p.image);
    else if (p.dirtyTop < p.dirtyBottom)
        Renderer::Instance().UpdateTexture(*p.texture, p.image, p.dirtyTop,
                                           p.dirtyBottom - p.dirtyTop);
    // Top below bottom means nothing is waiting, and the min and max in Rasterise() start cleanly
    // from these values.
    p.dirtyTop = kPageSize;
    p.dirtyBottom = 0;
    return p.texture.get();
}

}  // namespace sw
