#pragma once
// Glyphs for the interface: WenQuanYi Micro Hei for Latin and CJK, Noto Color Emoji for emoji,
// rendered by SDL2_ttf into shared atlas pages on first use and kept for the process. Text
// is rasterised at the pixel size it is shown at, so it stays crisp at any window size. A page
// is as wide as it will ever be and starts a quarter as tall, growing as glyphs fill it: the
// first frames' few dozen glyphs do not hold a whole page on the device and in memory.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Canvas2D.h"
#include "platform/render/Image.h"
#include "platform/scene/Singleton.h"

namespace sw {

struct Glyph {
    int page = 0;
    Rect source;        // pixels in the page, top-left origin
    float scale = 1;    // emoji are drawn scaled from their fixed bitmap size
    float advance = 0;  // pixels at the requested size
    bool colored = false;
    bool empty = true;  // nothing to draw (spaces)
};

struct FontMetrics {
    float lineHeight = 0;  // pixels from one baseline to the next
    float ascent = 0;
};

class FontLibrary : public Singleton<FontLibrary> {
public:
    static constexpr int kPageSize = 1024;  // the width, and the most a page grows to
    static constexpr int kFirstPageRows = 256;
    ~FontLibrary() override;

    // False when the main font cannot be opened (nothing can be drawn then).
    bool ok() const { return ok_; }
    // The glyph for a codepoint at a whole pixel size; null when no font has it.
    const Glyph* GetGlyph(uint32_t codepoint, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    // The page's texture; the rows that took glyphs since the last call are copied into it in
    // place, so a frame that meets new text keeps one texture a page (its earlier draws of the
    // page sample the same glyphs, which never move). A page that grew gets a texture of its
    // new height; the old one is kept until the next frame, as the canvas may still draw it.
    const Texture* PageTexture(int page);
    void BeginFrame() { retired_.clear(); }
    const Image& PageImage(int page) const { return pages_[static_cast<size_t>(page)].image; }

    static bool IsEmoji(uint32_t codepoint);

protected:
    void Init() override;

private:
    friend class Singleton<FontLibrary>;
    FontLibrary();

    struct FontHandle;
    struct Page {
        Image image{kPageSize, kFirstPageRows};
        std::shared_ptr<Texture> texture;
        int dirtyTop = kPageSize, dirtyBottom = 0;  // rows written since the last upload
        int penX = 1, penY = 1, rowHeight = 0;
    };
    FontHandle* MainFont(int pixelSize);
    bool Pack(int w, int h, int& page, int& x, int& y);
    // Doubles the page's height (up to kPageSize) until `rows` fit; false when they cannot.
    static bool Grow(Page& page, int rows);
    const Glyph* Rasterise(uint32_t codepoint, int pixelSize);

    bool ok_ = false;
    std::string mainPath_, emojiPath_;
    std::map<int, std::unique_ptr<FontHandle>> mainFonts_;
    std::unique_ptr<FontHandle> emojiFont_;
    std::map<uint64_t, Glyph> glyphs_;  // (size << 32 | codepoint); emoji under size 0
    std::vector<Page> pages_;
    std::vector<std::shared_ptr<Texture>> retired_;
};

}  // namespace sw
