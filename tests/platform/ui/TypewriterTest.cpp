/*
 * Checks the typewriter effect of UiText: StartReveal shows a text's characters bit by bit over a
 * given time, then runs a callback. The tests move the world's virtual clock frame by frame and
 * read the result as visible text, as drawn vertices and as a character count. They also cover
 * skipping, the choice of scaled or unscaled time, and a new text replacing one in mid-reveal.
 */
#include <string>

#include "platform/render/ColorUtil.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiText.h"
#include "platform/ui/WidgetFixture.h"

namespace sw::test {
namespace {

// Eight characters to show, two of them inside a colour tag.
constexpr const char* kLine = "刮<color=#E53935>中奖</color>啦 OK!";

class TypewriterTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        text_ = Widget("Line", {900, 100})->AddComponent<UiText>();
        text_->SetText(kLine);
    }
    UiText* text_ = nullptr;
};

TEST_F(TypewriterTest, ItRevealsItsShareOfCharactersAndNeverAPartOfATag) {
    ASSERT_EQ(text_->characterCount(), 8u);
    int done = 0;
    text_->StartReveal(1.6f, [&] { ++done; });
    struct Case {
        float at;  // seconds since the start
        const char* shown;
    };
    // 0.2 s a character.
    const Case cases[] = {{0.1f, ""},          {0.3f, "刮"},         {0.5f, "刮中"},
                          {0.85f, "刮中奖啦"}, {1.3f, "刮中奖啦 O"}, {1.5f, "刮中奖啦 OK"}};
    float now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // Steps by the difference, because the times are counted from the start and the clock
        // keeps running from case to case.
        StepSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(text_->visibleText(), c.shown);
        EXPECT_TRUE(text_->revealing());
        EXPECT_EQ(done, 0);
    }
    // This brings the time to 1.7 s, past the 1.6 s the reveal takes.
    StepSeconds(0.2f);
    EXPECT_FALSE(text_->revealing());
    EXPECT_EQ(text_->visibleText(), "刮中奖啦 OK!");
    EXPECT_EQ(done, 1);
    StepSeconds(1);
    EXPECT_EQ(done, 1) << "the callback runs once";
}

TEST_F(TypewriterTest, HalfWayItDrawsHalfTheGlyphsInTheTagsColours) {
    if (!FontLibrary::Instance().ok())
        GTEST_SKIP() << "the interface font is not installed";
    text_->StartReveal(1.6f);
    StepSeconds(0.85f);  // 4 of 8
    Canvas2D canvas;
    text_->Draw({canvas, {0, 0, 900, 100}, {1, 1}, 1});
    const auto& v = canvas.vertices();
    // Each glyph adds four vertices, so indices 0, 4, 8 and 12 below are the first vertex of each
    // of the four glyphs.
    ASSERT_EQ(v.size(), 4u * 4) << "刮中奖啦: no tag characters, nothing past the fourth";
    uint32_t white = PackColor(Color::White());
    uint32_t red = PackColor(*ParseHexColor("#E53935"));
    EXPECT_EQ(v[0].color, white);
    EXPECT_EQ(v[4].color, red);
    EXPECT_EQ(v[8].color, red);
    EXPECT_EQ(v[12].color, white);
}

TEST_F(TypewriterTest, SkippingShowsAllAtOnceAndTheClockCanBeTheGamesOrTheScreens) {
    int done = 0;
    text_->StartReveal(1.6f, [&] { ++done; });
    StepSeconds(0.3f);
    text_->SkipReveal();
    EXPECT_EQ(text_->visibleText(), "刮中奖啦 OK!");
    // No frame is stepped after the skip, so the callback must have run inside SkipReveal itself.
    EXPECT_EQ(done, 1);

    struct Case {
        bool scaled;
        float timeScale;
        size_t shownAfterHalfASecond;
    };
    // A paused game (time scale 0) still types out a dialogue on the unscaled clock.
    for (Case c : {Case{false, 0, 4}, Case{true, 0, 0}, Case{true, 0.5f, 2}, Case{true, 2, 8}}) {
        SCOPED_TRACE(::testing::Message() << c.scaled << " x" << c.timeScale);
        world().time().SetTimeScale(c.timeScale);
        text_->StartReveal(1, {}, c.scaled);
        StepSeconds(0.5f + 1.0f / 120);
        // The min caps the count at the text's length, so a finished reveal compares as 8 even if
        // it reports a larger number.
        EXPECT_EQ(std::min(text_->visibleCharacters(), text_->characterCount()),
                  c.shownAfterHalfASecond);
    }
    // A new text stops the reveal and shows whole.
    text_->StartReveal(1);
    text_->SetText("新");
    EXPECT_FALSE(text_->revealing());
    EXPECT_EQ(text_->visibleText(), "新");
}

}  // namespace
}  // namespace sw::test
