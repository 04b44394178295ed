/*
 * Checks rich text in two stages: ParseRichText turns a tagged string into one coloured code point
 * for each character shown, and LayoutText places glyphs for a string in a box. The parser test
 * needs no font. The layout tests go through a fixture that skips them when the interface font is
 * missing, and through its Lay helper, which fixes the pixel size and the box's origin so that
 * cases differ only in text, width and alignment.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/ui/TextLayout.h"

namespace sw::test {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so no layout test measures glyphs
    // without a font.
    void SetUp() override {
        if (!FontLibrary::Instance().ok())
            GTEST_SKIP() << "the interface font is not installed";
    }
    // The box starts at x = 10, not 0, so a glyph's right limit is 10 + width, and a layout that
    // ignored the box's origin would fail the alignment checks.
    TextLayoutResult Lay(std::string_view text, float width, HAlign h = HAlign::Left) {
        TextStyle s;
        s.pixelSize = 20;
        s.hAlign = h;
        return LayoutText(text, s, {10, 10, width, 400}, FontLibrary::Instance());
    }
    World world_;
};

TEST(RichTextTest, ColourTagsColourTheirTextAndAnythingElseShowsAsWritten) {
    const Color base = Color::White(), red{1, 0, 0, 1},
                teal{0x26 / 255.0f, 0xA6 / 255.0f, 0x9A / 255.0f, 1};
    struct Case {
        std::string_view text;
        std::string_view chars;  // what is shown
        std::vector<Color> colors;
    };
    // Closing an inner tag goes back to the outer colour, not to the base. A tag that does not
    // parse stays as text and each of its characters counts: "<color=#12>x" gives 12 runs.
    const Case cases[] = {
        {"a<color=red>b</color>c", "abc", {base, red, base}},
        {"<color=#26A69A>x</color>", "x", {teal}},
        {"<color=red>a<color=#26A69A>b</color>c</color>", "abc", {red, teal, red}},
        {"<b>x", "<b>x", {base, base, base, base}},
        {"a</color>", "a</color>", std::vector<Color>(9, base)},
        {"<color=#12>x", "<color=#12>x", std::vector<Color>(12, base)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        auto runs = ParseRichText(c.text, base);
        // This has to be fatal, since the loop indexes chars and colors by the run's number. The
        // expected text is plain ASCII, so one byte stands for one code point.
        ASSERT_EQ(runs.size(), c.chars.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].codepoint, static_cast<uint32_t>(c.chars[i]));
            EXPECT_EQ(runs[i].color, c.colors[i]) << "at " << i;
        }
    }
    auto cjk = ParseRichText("刮💰\xEF\xB8\x8F", base);  // a variation selector is dropped
    ASSERT_EQ(cjk.size(), 2u);
    EXPECT_EQ(cjk[0].codepoint, 0x522Eu);
    EXPECT_EQ(cjk[1].codepoint, 0x1F4B0u);
}

TEST_F(TextLayoutTest, WrapsAtSpacesOrBetweenChineseCharactersWithinTheWidth) {
    struct Case {
        std::string_view text;
        float width;
        int minLines;
    };
    for (Case c : {Case{"Upgrade to earn more per card today", 120, 3},
                   Case{"升级后每张刮刮乐收入增加百分之二十五", 100, 3}}) {
        SCOPED_TRACE(std::string(c.text));
        auto r = Lay(c.text, c.width);
        EXPECT_GE(r.lineCount, c.minLines);
        for (const PlacedGlyph& g : r.glyphs)
            EXPECT_LE(g.dst.x + g.glyph->advance, 10 + c.width + 1);
        EXPECT_LE(r.size.x, c.width + 0.5f);
    }
    // Words stay whole: every line of the English text starts a word.
    auto r = Lay("alpha beta gamma delta", 80);
    // The box is too narrow for two of these words together, so four words make four lines.
    EXPECT_EQ(r.lineCount, 4);
    EXPECT_EQ(Lay("one\ntwo", 500).lineCount, 2);
    EXPECT_EQ(Lay("nowrap at all here", 500).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheBox) {
    struct Case {
        HAlign align;
        float expectedLeft;  // of the line, given its width w in a box from 10 to 410
    };
    // The width comes from a left-aligned layout and sets the other expectations: a w of 50 would
    // put the centred line at 10 + 175 = 185 and the right-aligned one at 360.
    float w = Lay("Hello", 400).size.x;
    ASSERT_GT(w, 20);
    for (Case c : {Case{HAlign::Left, 10}, Case{HAlign::Center, 10 + (400 - w) / 2},
                   Case{HAlign::Right, 410 - w}}) {
        auto r = Lay("Hello", 400, c.align);
        ASSERT_FALSE(r.glyphs.empty());
        EXPECT_NEAR(r.glyphs.front().dst.x, c.expectedLeft, 1.0f);
    }
}

TEST_F(TextLayoutTest, EmojiComeFromTheColourFontAtTheTextsHeight) {
    auto r = Lay("A💰", 400);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_FALSE(r.glyphs[0].glyph->colored);
    EXPECT_TRUE(r.glyphs[1].glyph->colored) << "the coin comes from the emoji font";
    float line = FontLibrary::Instance().Metrics(20).lineHeight;
    EXPECT_NEAR(r.glyphs[1].dst.height, line, line * 0.2f);
}

}  // namespace
}  // namespace sw::test
