// Atlas pictures go on the device when something first draws from them, and the glyph pages
// take new glyphs in place: a built panel costs nothing until it shows, and what shows is whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/render/GlSceneTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/Utf8.h"

namespace sw::test {
namespace {

// Renders real frames in a GL window and judges them by counting pixels inside a widget's screen
// rectangle. The resource directories are static state shared by all tests, so the fixture sets
// them before each test and puts them back afterwards.
class LazyPicturesTest : public GlSceneTest {
protected:
    void SetUp() override {
        WindowDesc desc;
        desc.width = 720;  // the 1080 x 1920 reference at two thirds
        desc.height = 1280;
        Open(desc);
        // A skip raised inside Open returns only from Open, so SetUp has to stop here itself;
        // canvas_ then stays null.
        if (IsSkipped())
            return;
        UseShippedData();
        TopDownCamera();  // black background
        canvas_ = MakeCanvas();
    }
    void TearDown() override {
        GlSceneTest::TearDown();
        // One test points the resources at its scratch directory, so they go back to the shipped
        // data before that directory is deleted. scratch_ is empty for the other tests, which then
        // delete nothing.
        UseShippedData();
        if (!scratch_.empty())
            std::filesystem::remove_all(scratch_);
    }
    static void UseShippedData() {
        Resources::SetDataDir(std::filesystem::path(SW_TEST_SOURCE_DIR) / "assets");
        Resources::ClearSearchDirs();
        Resources::AddSearchDir(std::filesystem::path(SW_TEST_BINARY_DIR) / "generated");
    }

    Canvas* MakeCanvas() {
        GameObject* o = world().CreateGameObject("Canvas");
        o->AddComponent<RectTransform>();
        return o->AddComponent<Canvas>();
    }
    // A widget of `size` reference units whose centre sits `position` from the canvas centre.
    template <class W>
    W* Widget(const char* name, Vector2 size, Vector2 position) {
        // Widgets are children of canvas_, so SetUp must have made it first.
        GameObject* o = world().CreateGameObject(name, &canvas_->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return o->AddComponent<W>();
    }
    static Rect ScreenOf(Component* widget) {
        return widget->gameObject().GetComponent<RectTransform>()->screenRect();
    }
    template <class Pred>
    static int Count(const Image& img, const Rect& r, Pred pred) {
        return CountPixels(img, r, pred);
    }

    Canvas* canvas_ = nullptr;
    std::filesystem::path scratch_;
};

// Asking green to lead both other channels by 30% rules out white and every grey: (0.4, 0.6, 0.4)
// passes as 0.6 > 0.52, while (0.6, 0.6, 0.6) fails.
bool Green(Color c) {
    return c.g > 0.45f && c.g > 1.3f * c.r && c.g > 1.3f * c.b;
}
// Greys of the picture, not the plain white an image without a texture would show.
bool Grey(Color c) {
    // The lower bound leaves out the black background, the upper one plain white. The last
    // condition allows only a small spread between channels, so (0.50, 0.51, 0.52) passes it with
    // 0.02.
    return Brightness(c) > 0.2f && Brightness(c) < 0.9f &&
           std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.03f;
}
// For light text on the black background; the faint edge pixels of a glyph do not count.
bool Lit(Color c) {
    return Brightness(c) > 0.5f;
}

TEST_F(LazyPicturesTest, AnAtlasPictureIsMadeByTheFirstDrawAndItsGreyCopyOnlyWhenDrawnGrey) {
    auto* button = Widget<UiImage>("Button", {240, 112}, {0, 200});
    ASSERT_TRUE(button->SetSprite("CommonAtlas", "Bt_ty_green1"));
    // The same sprite name from another atlas has a picture of its own, so its state shows whether
    // a hidden widget alone causes any texture to be made.
    auto* hidden = Widget<UiImage>("Hidden", {240, 112}, {0, -200});
    ASSERT_TRUE(hidden->SetSprite("FoodAtlas", "Bt_ty_green1"));
    hidden->gameObject().SetActive(false);
    // Both references are taken before the first frame, so the later checks follow the same two
    // pictures from unmade to made.
    AtlasPicture& common = *button->sprite().picture;
    AtlasPicture& food = *hidden->sprite().picture;
    EXPECT_FALSE(common.colourMade()) << "set on a widget is not yet drawn";
    EXPECT_EQ(common.width(), 1024) << "the size comes from the picture's header";

    Image frame = DrawFrame();
    // At two thirds scale the button covers about 160 x 75 pixels, some 12,000, so 600 asks for a
    // clear patch of green without depending on the exact artwork.
    EXPECT_GT(Count(frame, ScreenOf(button), Green), 600) << "the green button, first drawn";
    EXPECT_TRUE(common.colourMade());
    EXPECT_FALSE(common.greyMade());
    EXPECT_FALSE(food.colourMade()) << "a widget never shown costs no picture";

    // The sprite is not set again: the grey copy is made by the next frame that draws the button,
    // beside the colour one.
    button->SetGrey(true);
    frame = DrawFrame();
    EXPECT_EQ(Count(frame, ScreenOf(button), Green), 0);
    EXPECT_GT(Count(frame, ScreenOf(button), Grey), 600) << "the same button in greys";
    EXPECT_TRUE(common.greyMade());
    EXPECT_FALSE(food.greyMade());
}

TEST_F(LazyPicturesTest, APictureNotDecodedAheadIsDecodedByItsFirstUse) {
    // Built directly rather than through a widget's sprite, so nothing has prepared its pixels
    // before Colour() is called. The size given must match the file's.
    AtlasPicture picture("Atlases/CommonAtlas.png", 1024, 1024);
    const Texture* colour = picture.Colour();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->width(), 1024);
    EXPECT_EQ(picture.Colour(), colour) << "made once";
    EXPECT_FALSE(picture.greyMade());

    // Capturing starts after the good picture is done, so the single entry expected below comes
    // from the wrong size alone. Colour() and Grey() both fail, yet the second failure adds no
    // further message.
    LogCapture log;
    AtlasPicture wrongSize("Atlases/CommonAtlas.png", 512, 512);
    EXPECT_EQ(wrongSize.Colour(), nullptr) << "sprites placed against another size";
    EXPECT_EQ(wrongSize.Grey(), nullptr);
    EXPECT_EQ(log.Entries().size(), 1u) << "said once";
}

TEST_F(LazyPicturesTest, AnAtlasWhosePictureIsNoPngIsRefusedWhenItsSpriteIsAskedFor) {
    // The process id keeps test processes running at the same time out of each other's files.
    scratch_ = std::filesystem::temp_directory_path() / ("sw-lazy-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch_ / "Atlases");
    // The atlas description is well formed, so only the picture can be the cause of the refusal.
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before they are read.
    std::ofstream(scratch_ / "Atlases/BadAtlas.json")
        << R"({"texture": "BadAtlas.png", "width": 64, "height": 64,
              "sprites": {"Dot": {"x": 0, "y": 0, "w": 8, "h": 8}}})";
    std::ofstream(scratch_ / "Atlases/BadAtlas.png") << "not a picture";
    Resources::SetDataDir(scratch_);
    Resources::ClearSearchDirs();

    LogCapture log;
    auto* dot = Widget<UiImage>("Dot", {8, 8}, {0, 0});
    EXPECT_FALSE(dot->SetSprite("BadAtlas", "Dot"));
    EXPECT_FALSE(dot->sprite()) << "no sprite kept from a picture that cannot be read";
    // Other messages may be logged too; one error that names the file is enough.
    bool named = false;
    for (const LogEntry& e : log.Entries())
        named |= e.level == LogLevel::Error && e.message.find("BadAtlas.png") != std::string::npos;
    EXPECT_TRUE(named) << "the error names the picture, so the data check reports it";
}

TEST_F(LazyPicturesTest, GlyphsAddedDuringAndAfterAFrameShowFromTheSamePageTexture) {
    FontLibrary& fonts = FontLibrary::Instance();
    if (!fonts.ok())
        GTEST_SKIP() << "the interface font is not installed";
    auto text = [&](const char* name, const char* words, float size, Vector2 at) {
        auto* t = Widget<UiText>(name, {500, 120}, at);
        t->SetText(words);
        t->SetFontSize(size);
        t->SetColor({1, 1, 1, 1});
        return t;
    };
    // Two texts with glyphs the page has never held, in the one frame.
    UiText* first = text("First", "AAAA", 60, {0, 300});
    // Different letters and a different size, so this text cannot reuse any glyph of the first
    // one.
    UiText* second = text("Second", "WWWW", 70, {0, 100});
    Image frame = DrawFrame();
    EXPECT_GT(Count(frame, ScreenOf(first), Lit), 60);
    EXPECT_GT(Count(frame, ScreenOf(second), Lit), 60) << "glyphs rasterised after the upload";
    const Texture* page = fonts.PageTexture(0);
    ASSERT_NE(page, nullptr);

    // A later frame brings glyphs of a new size; the earlier ones stay on the page.
    UiText* third = text("Third", "shop 123", 50, {0, -100});
    frame = DrawFrame();
    EXPECT_GT(Count(frame, ScreenOf(third), Lit), 60);
    EXPECT_GT(Count(frame, ScreenOf(first), Lit), 60);
    EXPECT_GT(Count(frame, ScreenOf(second), Lit), 60);
    // Comparing the pointer shows that new glyphs went into the existing texture object.
    EXPECT_EQ(fonts.PageTexture(0), page) << "the page texture is updated, not replaced";
}

TEST_F(LazyPicturesTest, APageGrowsAsGlyphsFillItAndEarlierTextStaysWhereItWas) {
    FontLibrary& fonts = FontLibrary::Instance();
    if (!fonts.ok())
        GTEST_SKIP() << "the interface font is not installed";
    auto* first = Widget<UiText>("First", {500, 120}, {0, 700});
    first->SetText("AAAA");
    first->SetFontSize(60);
    Image frame = DrawFrame();
    // The exact count is kept as a baseline, to be compared once the page has grown.
    const int firstInk = Count(frame, ScreenOf(first), Lit);
    ASSERT_GT(firstInk, 60);
    // The height is copied as a number and the texture is asked for again later, so the check does
    // not rely on the same texture object surviving the growth.
    const int heightBefore = fonts.PageTexture(0)->height();

    // Sixty large glyphs never seen before: more rows than the page had.
    std::string many;
    // Consecutive code points from U+4E00 are distinct Chinese characters, so each one needs its
    // own glyph.
    for (uint32_t c = 0x4e00; c < 0x4e00 + 60; ++c)
        utf8::Append(many, c);
    auto* big = Widget<UiText>("Big", {1000, 1000}, {0, -350});
    big->SetText(many);
    big->SetFontSize(170);
    // At size 170 about five characters fit across 1000 units, so sixty make about twelve lines,
    // some 2000 units tall in a 1000-unit box.
    big->SetWrap(true);
    frame = DrawFrame();
    EXPECT_GT(fonts.PageTexture(0)->height(), heightBefore);
    EXPECT_GT(Count(frame, ScreenOf(big), Lit), 5000);
    big->gameObject().SetActive(false);  // it overflows its box onto the first text
    frame = DrawFrame();
    // Equality rather than a threshold: if growth moved the glyphs or left the old text with stale
    // texture coordinates, the count would change.
    EXPECT_EQ(Count(frame, ScreenOf(first), Lit), firstInk)
        << "the first text samples its glyphs where they were";
}

}  // namespace
}  // namespace sw::test
