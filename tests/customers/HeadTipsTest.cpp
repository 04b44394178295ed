// The customer's head bubble as the shop ships it: a world canvas over the head whose bar,
// face, paid amount and prestige gain show what the customer is asked to show, in the main
// atlas's pictures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/AtlasManager.h"
#include "customers/CustomerFixture.h"
#include "platform/framework/Resources.h"
#include "platform/prefab/Prefabs.h"
#include "platform/ui/Canvas.h"

namespace Mirvane::test {
namespace {

// Builds the head bubble from the shipped customer template and checks what its widgets show. A
// depth-first search finds the bubble's node in the template's JSON, giving null when no node has
// the name; the prefab builder then hangs the result under a bare customer object. The tests call
// the bubble's show methods, step frames of a tenth of a second, and read images, texts and fades
// back through lookups by name. The asset directories must be registered before the atlases and
// the template are loaded, and they are dropped again after each test.
const nlohmann::json* FindNode(const nlohmann::json& node, std::string_view name) {
    if (node.value("name", std::string()) == name)
        return &node;
    if (auto children = node.find("children"); children != node.end())
        for (const nlohmann::json& child : *children)
            if (const nlohmann::json* found = FindNode(child, name))
                return found;
    return nullptr;
}

// The customer fixture with a real bubble added. When an ASSERT in SetUp fails, the test body is
// skipped but TearDown still runs, so TearDown must not rely on the bubble having been built.
struct HeadBubble : Customers {
    // Null until the end of SetUp. The component belongs to the built object; this is just a view
    // of it.
    HeadTips* tips = nullptr;

    void SetUp() override {
        Customers::SetUp();
        // The shipped customer template and the atlases the build generated.
        sw::Resources::AddSearchDir(std::string(SW_TEST_SOURCE_DIR) + "/assets");
        sw::Resources::AddSearchDir(std::string(SW_TEST_BINARY_DIR) + "/generated");
        AtlasManager::Instance().LoadAll();
        // A probe: without the atlas, every later picture comparison would fail without saying
        // why, so the setup stops here instead.
        ASSERT_TRUE(AtlasManager::Instance().LoadSprite(AtlasType::MainUIAtlas, "Img_zy_emoji1"));
        auto text = sw::Resources::LoadText("Prefabs/NPC.json");
        ASSERT_TRUE(text);
        // Must outlive the Build call below, because the bubble node found in it is a pointer into
        // this document, not a copy.
        const nlohmann::json npc = nlohmann::json::parse(*text);
        const nlohmann::json* bubble = FindNode(npc, "Bubble");
        ASSERT_NE(bubble, nullptr);
        sw::GameObject* customer = world().CreateGameObject("Customer");
        sw::GameObject* built = sw::Prefabs::Build(*bubble, &customer->transform(), "NPC.json");
        ASSERT_NE(built, nullptr);
        tips = built->GetComponent<HeadTips>();
        ASSERT_NE(tips, nullptr);
    }
    void TearDown() override {
        sw::Resources::ClearSearchDirs();
        Customers::TearDown();
    }

    sw::GameObject& Part(std::string_view name) const {
        sw::Transform* t = tips->transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    }
    // Looks in two steps, first the part under the bubble, then the named child under that part,
    // since children of different parts share names: both Msg and Prestige have a Txt.
    template <class T>
    T& Widget(std::string_view part, std::string_view name) const {
        sw::Transform* t = Part(part).transform().Find(name);
        EXPECT_NE(t, nullptr) << part << "/" << name;
        T* widget = t->gameObject().GetComponent<T>();
        EXPECT_NE(widget, nullptr) << part << "/" << name;
        return *widget;
    }
    // Whether an image shows that main-atlas sprite: its rectangle is the sprite's.
    static bool Shows(const sw::UiImage& image, std::string_view sprite) {
        // Sprites of one atlas share its texture, so the rectangle is what tells them apart. Both
        // sprites must also be valid, so an image with no picture counts as not showing it.
        Sprite s = AtlasManager::Instance().LoadSprite(AtlasType::MainUIAtlas, sprite);
        const sw::SpriteRect& r = image.sprite().rect;
        return s && image.sprite() && r.x == s.rect->x && r.y == s.rect->y && r.w == s.rect->w &&
               r.h == s.rect->h;
    }
};

TEST_F(HeadBubble, ItIsAWorldCanvasDressedFromTheMainAtlasThatLetsTapsThrough) {
    auto* canvas = tips->gameObject().GetComponent<sw::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->mode(), sw::CanvasMode::World);
    // The group is what would catch taps over the whole bubble; with blocking off they reach
    // whatever lies behind it.
    EXPECT_FALSE(tips->gameObject().GetComponent<sw::FadeGroup>()->blocksRaycasts());
    struct Case {
        const char* part;
        const char* widget;  // below the part; empty: the part's own picture
        const char* sprite;
    };
    const Case cases[] = {{"Progress", "", "Img_zy_barBg"},
                          {"Progress", "Fill", "Img_zy_barFill"},
                          {"Msg", "", "Img_zy_pill"},
                          {"Msg", "Coin", "Img_zy_flyCoin"},
                          {"Prestige", "Star", "Img_zy_prestige"}};
    for (const Case& c : cases) {
        sw::GameObject& part = Part(c.part);
        const sw::UiImage* image =
            *c.widget ? &Widget<sw::UiImage>(c.part, c.widget) : part.GetComponent<sw::UiImage>();
        ASSERT_NE(image, nullptr) << c.part << "/" << c.widget;
        EXPECT_TRUE(Shows(*image, c.sprite)) << c.part << "/" << c.widget;
    }
}

TEST_F(HeadBubble, TheBarFillsFromTheLeftOverItsTimeThenHides) {
    int done = 0;
    tips->ShowProgress(2, [&] { ++done; });
    sw::UiImage& fill = Widget<sw::UiImage>("Progress", "Fill");
    EXPECT_TRUE(Part("Progress").activeSelf());
    EXPECT_EQ(fill.type(), sw::ImageType::Filled);
    EXPECT_EQ(fill.fillMethod(), sw::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0);
    // 1 s of the 2 s, so half full. A frame adds 0.05, and the tolerance of 0.06 allows for being
    // one frame early or late.
    Step(10);
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.06f);
    EXPECT_EQ(done, 0);
    // 21 frames in all, just past the 2 s. The bar hides but keeps its full amount, and the
    // callback has run exactly once.
    Step(11);
    EXPECT_FALSE(Part("Progress").activeSelf());
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1);
    EXPECT_EQ(done, 1);
}

TEST_F(HeadBubble, EachFaceShowsItsOwnPictureUntilItsTimeIsUp) {
    const std::pair<EmojiType, const char*> faces[] = {{EmojiType::emoji2, "Img_zy_emoji2"},
                                                       {EmojiType::emoji3, "Img_zy_emoji3"},
                                                       {EmojiType::emoji4, "Img_zy_emoji4"},
                                                       {EmojiType::emoji5, "Img_zy_emoji5"}};
    sw::UiImage& face = Widget<sw::UiImage>("Emoji", "Face");
    for (const auto& [emoji, sprite] : faces) {
        tips->ShowEmoji(emoji, 1);
        EXPECT_TRUE(Part("Emoji").activeSelf()) << sprite;
        // Compares the face with all four pictures, so it has to match its own and differ from the
        // other three.
        for (const auto& [other, otherSprite] : faces)
            EXPECT_EQ(Shows(face, otherSprite), other == emoji) << sprite << " " << otherSprite;
        // A second face waits until the first is gone.
        tips->ShowEmoji(emoji == EmojiType::emoji5 ? EmojiType::emoji2 : EmojiType::emoji5, 5);
        EXPECT_TRUE(Shows(face, sprite));
        // 1.1 s is past the first face's 1 s but well within the 5 s asked for the second. The
        // bubble being hidden now means the second request neither replaced the first nor
        // lengthened its time.
        Step(11);
        EXPECT_FALSE(Part("Emoji").activeSelf()) << sprite;
    }
}

TEST_F(HeadBubble, ThePaidAmountShowsInTheGamesNumbersForTwoSeconds) {
    // Below a thousand the amount is shown as it is; 1234 is shortened to 1.23K, so its last digit
    // is lost on screen.
    const std::pair<double, const char*> bills[] = {{41, "+41"}, {1234, "+1.23K"}};
    sw::UiText& amount = Widget<sw::UiText>("Msg", "Txt");
    for (const auto& [bill, shown] : bills) {
        const double before = DataManager::Instance().Money();
        tips->ShowPay(bill);
        // Showing the amount is also what pays it: the money rises by the full bill, 1234 and not
        // 1230, inside the call and before any frame runs.
        EXPECT_DOUBLE_EQ(DataManager::Instance().Money() - before, bill);
        EXPECT_TRUE(Part("Msg").activeSelf());
        EXPECT_EQ(amount.text(), shown);
        Step(19);
        EXPECT_TRUE(Part("Msg").activeSelf()) << shown;
        Step(2);
        EXPECT_FALSE(Part("Msg").activeSelf()) << shown;
    }
}

TEST_F(HeadBubble, APrestigeGainFloatsUpFadingThenReturnsToItsPlace) {
    int done = 0;
    const double before = DataManager::Instance().Prestige();
    // As with a payment, the call itself adds the prestige; the animation that follows only shows
    // it.
    tips->ShowPrestige(1, [&] { ++done; });
    sw::UiText& gain = Widget<sw::UiText>("Prestige", "Txt");
    auto* fade = Part("Prestige").GetComponent<sw::FadeGroup>();
    ASSERT_NE(fade, nullptr);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Prestige() - before, 1);
    EXPECT_TRUE(Part("Prestige").activeSelf());
    EXPECT_EQ(gain.text(), "+1");
    EXPECT_FLOAT_EQ(fade->alpha(), 1);
    EXPECT_FLOAT_EQ(gain.transform().localPosition().y, HeadTips::kPrestigeRestY);
    // Half of the 1 s flight: the label has risen to about 15 and the group is half faded. The
    // label does the moving, while the fade lies on the whole part.
    Step(5);
    EXPECT_NEAR(gain.transform().localPosition().y, 15, 3);
    EXPECT_NEAR(fade->alpha(), 0.5f, 0.06f);
    Step(6);
    EXPECT_FALSE(Part("Prestige").activeSelf());
    // Back at its resting height once hidden, so that the next gain starts from the same place.
    EXPECT_FLOAT_EQ(gain.transform().localPosition().y, HeadTips::kPrestigeRestY);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Mirvane::test
