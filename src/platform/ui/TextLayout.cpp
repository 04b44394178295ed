/*
 * Lays out text in a box in three passes. The text is first parsed into runs, one per visible code
 * point with its colour; then glyphs and advances are looked up and the runs are cut into lines;
 * last, the lines are aligned and a rectangle is emitted for each glyph that draws something.
 * Runs, glyphs and advances share one index, and the lines are half-open ranges of it, so nothing
 * may be added to or removed from the runs after parsing.
 */
#include "platform/ui/TextLayout.h"

#include "platform/render/ColorUtil.h"
#include "platform/ui/Utf8.h"

#include <cmath>
#include <optional>

namespace sw {
namespace {

// Text in these ranges has no spaces to wrap at, so LayoutText may break on either side of such a
// character.
bool IsCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || FontLibrary::IsEmoji(c);
}

// Joiners and variation selectors shape emoji elsewhere; here they would draw as boxes.
bool IsInvisible(uint32_t c) {
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace

bool ParseTagColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '#') {
        // A tag's hex colour needs its '#'; the digits read as the data files' colours do.
        std::optional<Color> parsed = ParseHexColor(v);
        if (parsed)
            out = *parsed;
        return parsed.has_value();
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"purple", {0.5f, 0, 0.5f, 1}},
        {"lime", {0, 1, 0, 1}},
    };
    // Names match exactly, so "Red" is unknown and its tag stays in the text.
    for (const Named& n : kNames)
        if (n.name == v) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool rich) {
    std::vector<TextRun> runs;
    // The base colour sits at the bottom and is never popped, so back() is valid even after stray
    // closing tags.
    std::vector<Color> stack{base};
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                Color c;
                // A tag with an unreadable colour is not consumed: it falls through to the
                // decoding below and is drawn as typed. So is any other tag.
                if (tag.starts_with("color=") && ParseTagColor(tag.substr(6), c)) {
                    stack.push_back(c);
                    i = close + 1;
                    continue;
                }
                if (tag == "/color" && stack.size() > 1) {
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Decode moves i past the character, which is what advances the loop for ordinary text.
        uint32_t cp = utf8::Decode(text, i);
        if (!IsInvisible(cp))
            runs.push_back({cp, stack.back()});
    }
    return runs;
}

TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, const Rect& box,
                            FontLibrary& fonts) {
    TextLayoutResult out;
    if (!fonts.ok() || style.pixelSize <= 0)
        return out;
    std::vector<TextRun> runs = ParseRichText(text, style.color, style.richText);
    // Line breaks keep a null glyph and a zero advance, so the drawing loop needs no special case
    // for them.
    std::vector<const Glyph*> glyphs(runs.size());
    std::vector<float> advances(runs.size(), 0);
    for (size_t k = 0; k < runs.size(); ++k) {
        if (runs[k].codepoint == '\n')
            continue;
        glyphs[k] = fonts.GetGlyph(runs[k].codepoint, style.pixelSize);
        // A character the fonts lack shows as a question mark; if that is missing too, it takes no
        // room.
        if (!glyphs[k])
            glyphs[k] = fonts.GetGlyph('?', style.pixelSize);
        advances[k] = glyphs[k] ? glyphs[k]->advance : 0;
    }

    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    auto widthOf = [&](size_t b, size_t e) {
        while (e > b && runs[e - 1].codepoint == ' ')
            --e;  // trailing spaces do not count for alignment
        float w = 0;
        for (size_t k = b; k < e; ++k)
            w += advances[k];
        return w;
    };
    size_t lineStart = 0;
    // Where the line may break; kNoBreak when it may not yet (a plain value: GCC 12 warns about
    // an optional here at -O2).
    constexpr size_t kNoBreak = static_cast<size_t>(-1);
    size_t lastBreak = kNoBreak;
    float width = 0;
    for (size_t k = 0; k < runs.size(); ++k) {
        uint32_t cp = runs[k].codepoint;
        if (cp == '\n') {
            lines.push_back({lineStart, k, widthOf(lineStart, k)});
            lineStart = k + 1;
            width = 0;
            lastBreak = kNoBreak;
            continue;
        }
        // Allows a break before this character, ahead of the overflow test, so it can itself move
        // to the next line.
        if (IsCjk(cp) && k > lineStart)
            lastBreak = k;
        // A space never wraps and may hang past the edge. The half pixel absorbs rounding in the
        // summed advances, and requiring k past lineStart leaves at least one character on a line
        // even in a very narrow box.
        if (style.wrap && k > lineStart && cp != ' ' && width + advances[k] > box.width + 0.5f) {
            // With advances of 20 and a box of 100, "aaa bbb" overflows at the second b; the last
            // break is after the space, so "aaa" stays and "bbb" moves down. With no break to use,
            // the word is cut at k.
            size_t end = lastBreak != kNoBreak && lastBreak > lineStart ? lastBreak : k;
            lines.push_back({lineStart, end, widthOf(lineStart, end)});
            lineStart = end;
            // Spaces at the cut are dropped, so the new line starts flush.
            while (lineStart < k && runs[lineStart].codepoint == ' ')
                ++lineStart;
            width = 0;
            // The characters between the break and k have moved to the new line, so their width is
            // counted again from there.
            for (size_t j = lineStart; j < k; ++j)
                width += advances[j];
            lastBreak = kNoBreak;
        }
        width += advances[k];
        if (cp == ' ' || IsCjk(cp))
            lastBreak = k + 1;
    }
    // The last line is added even when empty, so empty text still counts as one line and has an
    // end position.
    lines.push_back({lineStart, runs.size(), widthOf(lineStart, runs.size())});

    FontMetrics m = fonts.Metrics(style.pixelSize);
    float lineStep = std::round(m.lineHeight * style.lineSpacing);
    // The last line adds its height without the spacing: three lines of 20 at spacing 1.5 step by
    // 30 and total 80.
    float total = lineStep * static_cast<float>(lines.size() - 1) + m.lineHeight;
    float top = box.y;
    if (style.vAlign == VAlign::Middle)
        top = box.y + (box.height - total) / 2;
    else if (style.vAlign == VAlign::Bottom)
        top = box.yMax() - total;
    // Whole pixels for the top, the line step and each line's start keep glyphs from being sampled
    // between pixels vertically.
    top = std::round(top);
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = box.x;
        if (style.hAlign == HAlign::Center)
            x = box.x + (box.width - line.width) / 2;
        else if (style.hAlign == HAlign::Right)
            x = box.xMax() - line.width;
        x = std::round(x);
        float y = top + lineStep * static_cast<float>(l);
        for (size_t k = line.begin; k < line.end; ++k) {
            const Glyph* g = glyphs[k];
            if (g && !g->empty) {
                Rect dst{x, y, g->source.width * g->scale, g->source.height * g->scale};
                if (g->colored)  // the bitmap cell is a little taller than a line: centre it
                    dst.y += (m.lineHeight - dst.height) / 2;
                // The index counts runs, not bytes: tags and invisible characters are not in it.
                out.glyphs.push_back({g, dst, runs[k].color, static_cast<uint32_t>(k)});
            }
            x += advances[k];
        }
        // Overwritten line by line, so it ends as the pen position after the last character,
        // trailing spaces included.
        out.end = {x, y};
        out.size.x = std::max(out.size.x, line.width);
    }
    out.size.y = total;
    out.lineHeight = m.lineHeight;
    out.lineCount = static_cast<int>(lines.size());
    return out;
}

}  // namespace sw
