// Drawing: shapes land where their distance fields say, glyphs come out in colour without a
// display, filters and nesting behave, and the packer keeps sprites apart.
#include <gtest/gtest.h>

#include <algorithm>

#include "atlasgen/Glyphs.h"
#include "atlasgen/Packer.h"
#include "atlasgen/Painter.h"

namespace atlasgen {
namespace {

// The fonts are loaded on the first call and shared by all later drawings. Both must be installed
// at these paths for lettering and emoji, which the emoji test checks through ok().
Glyphs& SystemGlyphs() {
    static Glyphs glyphs("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                         "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    return glyphs;
}

// GoogleTest builds a new fixture for each test, so templates merged into the library by one test
// are unknown to the next.
struct DrawFixture : ::testing::Test {
    Library library;

    // Layers and filter are given as JSON text, and the default "null" stands for no filter.
    // Malformed JSON throws here, while mistakes the painter finds return an empty image and a
    // message in error.
    Image Draw(int w, int h, const char* layers, std::string* error, const char* filter = "null") {
        SpriteSpec desc;
        desc.name = "T";
        desc.width = w;
        desc.height = h;
        desc.layers = json::parse(layers);
        desc.filter = json::parse(filter);
        Painter painter(library, SystemGlyphs());
        return painter.Draw(desc, error);
    }
    static float Alpha(const Image& img, int x, int y) { return img.at(x, y).a; }
};

TEST_F(DrawFixture, RoundedCornersAreCutAndSquareCornersKept) {
    std::string error;
    Image img =
        Draw(64, 64, R"([{"rrect": [0, 0, 64, 64], "radius": [24, 24, 0, 0], "fill": "#FF0000"}])",
             &error);
    ASSERT_FALSE(img.empty()) << error;
    // With a radius of 24, the corner circle is centred on (24, 24). The middle of pixel (1, 1)
    // lies about 31.8 away from it, well outside the curve.
    EXPECT_LT(Alpha(img, 1, 1), 0.05f);  // top corners rounded
    EXPECT_LT(Alpha(img, 62, 1), 0.05f);
    EXPECT_GT(Alpha(img, 1, 62), 0.95f);  // bottom corners square
    EXPECT_GT(Alpha(img, 62, 62), 0.95f);
    EXPECT_GT(Alpha(img, 32, 32), 0.99f);
    EXPECT_NEAR(img.at(32, 32).r, 1.0f, 0.01f);
}

TEST_F(DrawFixture, AnArcCoversOnlyItsSweep) {
    std::string error;
    // A quarter ring from 12 o'clock to 3 o'clock around the centre.
    Image img = Draw(100, 100, R"([{"ring": [50, 50, 40, 10], "arc": [0, 90], "fill": "#FFFFFF"}])",
                     &error);
    ASSERT_FALSE(img.empty()) << error;
    // The middle of pixel (78, 21) is 28.5 right of and 28.5 above the centre, a distance of about
    // 40.3, which falls on the ring. The next point mirrors it through the centre, so only the
    // sweep can leave it blank.
    EXPECT_GT(Alpha(img, 78, 21), 0.9f);  // 45 degrees
    EXPECT_LT(Alpha(img, 21, 78), 0.1f);  // 225 degrees
    EXPECT_LT(Alpha(img, 50, 50), 0.1f);  // the hole
}

TEST_F(DrawFixture, GradientsRunFromTheirFirstToTheirLastColour) {
    std::string error;
    Image img =
        Draw(20, 100, R"([{"rrect": [0, 0, 20, 100], "fill": {"linear": ["#FF0000", "#0000FF"]}}])",
             &error);
    ASSERT_FALSE(img.empty()) << error;
    // Without a direction the gradient runs from top to bottom. Rows 1 and 98 sit just inside the
    // ends, and row 50 is about half-way, where red has dropped to about 0.5.
    EXPECT_GT(img.at(10, 1).r, 0.95f);
    EXPECT_LT(img.at(10, 1).b, 0.05f);
    EXPECT_GT(img.at(10, 98).b, 0.95f);
    EXPECT_NEAR(img.at(10, 50).r, 0.5f, 0.05f);
}

TEST_F(DrawFixture, ShadowsFallBelowAndOutsideTheirShape) {
    std::string error;
    Image img = Draw(80, 80, R"([{"circle": [40, 30, 20], "fill": "#FFFFFF",
        "shadow": {"color": "#000000", "blur": 4, "offset": [0, 12]}}])",
                     &error);
    ASSERT_FALSE(img.empty()) << error;
    // The circle ends at y 50, while its shadow, moved down by 12, reaches 62 before blurring. Row
    // 58 therefore shows shadow alone.
    EXPECT_GT(Alpha(img, 40, 58), 0.3f);  // below the circle: shadow only
    EXPECT_LT(img.at(40, 58).r, 0.05f);
    EXPECT_LT(Alpha(img, 40, 5), 0.05f);  // nothing above it
    EXPECT_GT(img.at(40, 30).r, 0.95f);   // the shape covers its own shadow
}

TEST_F(DrawFixture, EmojiAreDrawnInColourAndTextWithItsOutline) {
    ASSERT_TRUE(SystemGlyphs().ok()) << SystemGlyphs().error();
    std::string error;
    Image img = Draw(120, 60, R"([{"op": "emoji", "text": "🍎", "rect": [0, 0, 60, 60]},
        {"op": "text", "text": "7", "rect": [60, 0, 60, 60], "size": 44, "bold": true,
         "color": "#FFFFFF", "outline": {"color": "#000000", "width": 4}}])",
                     &error);
    ASSERT_FALSE(img.empty()) << error;
    bool red = false, white = false, black = false;
    // The apple fills the left 60 columns and the digit the right 60, so x tells which of the two
    // a pixel belongs to.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            const Pixel& p = img.at(x, y);
            // Nearly opaque pixels only: at soft edges the colours are not at full strength and
            // could blur the colour tests.
            if (p.a < 0.9f)
                continue;
            if (x < 60 && p.r > 0.7f && p.g < 0.35f && p.b < 0.35f)
                red = true;
            if (x >= 60 && p.r > 0.95f && p.g > 0.95f)
                white = true;
            if (x >= 60 && p.r < 0.05f && p.g < 0.05f)
                black = true;
        }
    EXPECT_TRUE(red) << "the apple should be red";
    EXPECT_TRUE(white && black) << "white lettering with a black outline";
}

TEST_F(DrawFixture, MissingGlyphsAndLayerMistakesAreErrors) {
    // A faulty layer list and a piece of the message it must produce. Matching only a piece leaves
    // the rest of the wording free to change.
    struct Case {
        const char* layers;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"op": "emoji", "text": "A", "rect": [0, 0, 8, 8]}])", "no glyph"},
        {R"([{"op": "blob"}])", "unknown layer"},
        {R"([{"rrect": [0, 0, 8]}])", "takes 4 numbers"},
        {R"([{"circle": [4, 4, 4]}])", "needs a fill or a stroke"},
        {R"([{"circle": [4, 4, 4], "fill": "#12"}])", "not a colour"},
        {R"([{"op": "use", "template": "loop"}])", "nest too deeply"},
        {R"([{"op": "use", "template": "holes"}])", "no value for $colour"},
        {R"([{"circle": [4, 4, 4], "fill": "#FFFFFF", "opacity": "half"}])",
         "\"opacity\" must be a number"},
        {R"([{"op": "text", "text": "7", "rect": [0, "top", 8, 8]}])", "\"rect\" needs a number"},
        {R"([{"op": "text", "text": "7", "rect": [0, 0, 8, 8], "bold": "yes"}])",
         "\"bold\" must be true or false"},
        {R"([{"op": "use", "template": "holes", "with": 3}])", "must be objects"},
        {R"([{"circle": [4, 4, 4], "fill": "#FFFFFF", "rotate": "left"}])",
         "\"rotate\" must be a number"},
    };
    std::string error;
    // Both templates are accepted here and fail only when drawn: "loop" uses itself without end,
    // and "holes" has a $colour with no default.
    ASSERT_TRUE(library.Merge(json::parse(R"({"templates": {
        "loop": {"size": [8, 8], "layers": [{"op": "use", "template": "loop"}]},
        "holes": {"size": [8, 8], "layers": [{"circle": [4, 4, 4], "fill": "$colour"}]}}})"),
                              &error));
    for (const Case& c : cases) {
        // Emptied for each case, so a message left by the previous one cannot satisfy the search.
        error.clear();
        // An error must also yield no picture, so a half-drawn sprite is never handed on.
        EXPECT_TRUE(Draw(16, 16, c.layers, &error).empty()) << c.layers;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.layers << " said: " << error;
    }
}

TEST_F(DrawFixture, TemplatesScaleIntoTheirRectAndGreyFiltersDesaturate) {
    std::string error;
    // The template declares red as the default for "c", and the layer's "with" replaces it with
    // green.
    ASSERT_TRUE(library.Merge(json::parse(R"({"templates": {"dot": {"size": [10, 10],
        "params": {"c": "#FF0000"}, "layers": [{"circle": [5, 5, 5], "fill": "$c"}]}}})"),
                              &error));
    Image img = Draw(100, 50, R"([{"op": "use", "template": "dot", "rect": [50, 0, 50, 50],
        "with": {"c": "#00C000"}}])",
                     &error, R"({"grey": 1})");
    ASSERT_FALSE(img.empty()) << error;
    EXPECT_LT(Alpha(img, 20, 25), 0.01f);  // left half untouched
    // A 10 by 10 template placed in a 50 by 50 rect grows five times, so the circle of radius 5
    // around (5, 5) becomes radius 25 around (75, 25). Row 3 is about 21.5 from that centre, still
    // inside.
    EXPECT_GT(Alpha(img, 75, 25), 0.99f);  // the dot grew to fill the right half
    EXPECT_GT(Alpha(img, 75, 3), 0.5f);
    // The dot was painted green, so equal channels here can only come from the filter.
    const Pixel& p = img.at(75, 25);
    EXPECT_NEAR(p.r, p.g, 0.01f);  // grey: no hue left
    EXPECT_NEAR(p.g, p.b, 0.01f);
}

TEST(Packing, SpritesNeverOverlapAndKeepTheirGutter) {
    std::vector<std::pair<int, int>> sizes;
    // The sizes look mixed but are the same on every run, with widths from 20 to 159 and heights
    // from 16 to 135. For i = 5 the sprite is 65 by 41.
    for (int i = 0; i < 60; ++i)
        sizes.emplace_back(20 + (i * 37) % 140, 16 + (i * 53) % 120);
    const int padding = 4;
    TextureSize tex = SmallestTexture(sizes, padding, 256, 2048);
    // A width of 0 is how the search reports that nothing fits.
    ASSERT_GT(tex.width, 0);
    EXPECT_GE(tex.width, tex.height);
    auto places = PackShelves(sizes, tex.width, tex.height, padding);
    ASSERT_TRUE(places);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Placement& a = (*places)[i];
        // The gutter is also kept along the texture's four edges, not only between sprites.
        EXPECT_GE(a.x, padding);
        EXPECT_GE(a.y, padding);
        EXPECT_LE(a.x + sizes[i].first + padding, tex.width);
        EXPECT_LE(a.y + sizes[i].second + padding, tex.height);
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const Placement& b = (*places)[j];
            // One axis with a full gutter is enough. A sprite 10 wide at x 4 with padding 4 lets
            // its neighbour start at x 18 or later.
            bool apart =
                a.x + sizes[i].first + padding <= b.x || b.x + sizes[j].first + padding <= a.x ||
                a.y + sizes[i].second + padding <= b.y || b.y + sizes[j].second + padding <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // Half the texture would not do: the choice is the smallest that fits.
    EXPECT_FALSE(PackShelves(sizes, tex.width / 2, tex.height, padding) &&
                 PackShelves(sizes, tex.width, tex.height / 2, padding));
}

TEST(Packing, TooBigOrTooManyDoesNotFit) {
    // A 300 pixel sprite cannot fit when both the smallest and the largest side are 256.
    EXPECT_EQ(SmallestTexture({{300, 300}}, 4, 256, 256).width, 0);
    // The search never goes below the minimum side, so even one tiny sprite gets a width of 256.
    EXPECT_EQ(SmallestTexture({{10, 10}}, 4, 256, 2048).width, 256);
    // With padding each sprite takes 124 pixels. A side of 1024 holds 8 of them, so a square of
    // that size takes 64 of the 400, and even 2048 takes only 16 by 16, or 256.
    std::vector<std::pair<int, int>> many(400, {120, 120});
    EXPECT_EQ(SmallestTexture(many, 4, 256, 1024).width, 0);
    EXPECT_GT(SmallestTexture(many, 4, 256, 4096).width, 1024);
}

}  // namespace
}  // namespace atlasgen
