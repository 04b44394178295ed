/*
 * Draws the interface through the real renderer into a window and checks the pixels, along with
 * how taps are shared between canvases and the 3D world. A test builds or instantiates its
 * widgets, draws a frame so that they are laid out, then counts pixels of a given colour inside
 * the widgets' screen rectangles. Input is queued and takes effect in the next drawn frame, so
 * each tap is followed by DrawFrame before anything is checked. Resources, Input, FontLibrary and
 * UiSystem are shared by the whole process, and SetUp points Resources at the test's own
 * directories.
 */
#include <gtest/gtest.h>

#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/GlSceneTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace sw::test {
namespace {

// A 720 x 1280 window: the 1080 x 1920 reference at two thirds.
class UiRenderTest : public GlSceneTest {
protected:
    void SetUp() override {
        WindowDesc desc;
        desc.width = 720;
        desc.height = 1280;
        Open(desc);
        // A skip raised inside Open returns from Open alone, so SetUp has to stop here itself.
        if (IsSkipped())
            return;
        Resources::SetDataDir(std::filesystem::path(SW_TEST_SOURCE_DIR) / "assets");
        // The search list is cleared first so that directories added by an earlier test play no
        // part in finding this one's resources.
        Resources::ClearSearchDirs();
        Resources::AddSearchDir(std::filesystem::path(SW_TEST_BINARY_DIR) / "generated");
        if (!FontLibrary::Instance().ok())
            GTEST_SKIP() << "the interface font is not installed";
    }

    Canvas* MakeCanvas(int level, std::string name = "Canvas") {
        GameObject* o = world().CreateGameObject(std::move(name));
        o->AddComponent<RectTransform>();
        auto* c = o->AddComponent<Canvas>();
        c->SetLevel(level);
        return c;
    }
    GameObject* Sample(Canvas* canvas) {
        GameObject* panel = Panels::Instantiate("UISample", &canvas->transform());
        // This check is not fatal and the null still comes back, so callers assert again before
        // they use the panel.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Reads the rectangle as the last layout left it and does not lay out by itself, so the tests
    // draw a frame before asking. A wrong path fails with its name and gives an empty rectangle
    // instead of a crash.
    static Rect ScreenRect(GameObject& root, std::string_view path) {
        auto* rt = FindWidget<RectTransform>(root, path);
        EXPECT_NE(rt, nullptr) << path;
        return rt ? rt->screenRect() : Rect{};
    }
    static Vector2 Center(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    template <class Pred>
    static int Count(const Image& img, const Rect& r, Pred pred) {
        return CountPixels(img, r, pred);
    }
    // A coloured scene behind the interface, so that a panel which failed to cover it would
    // disturb the pixel counts. The ground's own colour passes the tests' green check (0.765 is
    // over 1.3 x 0.545 = 0.71), and the rounded box has the header's teal.
    void World3d() {
        TopDownCamera();
        renderer().SetLighting(FlatLight());
        AddMesh(MeshKind::Plane, {30, 0, 30}, {}, {0.545f, 0.765f, 0.290f, 1});
        AddMesh(MeshKind::RoundedBox, {4, 2, 4}, {-4, 1, 6}, {0.149f, 0.651f, 0.604f, 1});
        AddMesh(MeshKind::Box, {3, 3, 3}, {5, 1.5f, -7}, {1, 0.478f, 0.349f, 1});
    }
};

TEST_F(UiRenderTest, ASamplePanelShowsItsTextIconAndButtonWhereItsLayoutPutsThem) {
    World3d();
    GameObject* panel = Sample(MakeCanvas(Canvas::kPopUpLevel));
    ASSERT_NE(panel, nullptr);
    Image img = DrawFrame();
    img.WritePng("/tmp/ui_sample.png");

    auto white = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
    auto dark = [](Color c) { return Brightness(c) < 0.45f; };
    auto teal = [](Color c) { return ColorDistance(c, {0.149f, 0.651f, 0.604f, 1}) < 0.15f; };
    // Green must beat red and blue by 30%, which keeps the header's teal out: 0.651 is less than
    // 1.3 x 0.604 = 0.79.
    auto green = [](Color c) { return c.g > 0.55f && c.g > 1.3f * c.r && c.g > 1.3f * c.b; };
    // The spread between the strongest and weakest channel is zero for white, grey and black, so
    // text and card do not count as colourful.
    auto colourful = [](Color c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f;
    };

    // The title: white strokes on the teal header band, with plenty of teal round them.
    Rect title = ScreenRect(*panel, "Card/Header/Title");
    int titleInk = Count(img, title, white), titleTeal = Count(img, title, teal);
    EXPECT_GT(titleInk, 150) << "white title text";
    EXPECT_GT(titleTeal, titleInk) << "the header band round it";
    // The body: dark English and Chinese lines on the white card, and only inside its box.
    Rect body = ScreenRect(*panel, "Card/Body");
    // Screen y grows downwards, so the half starting at body.y is the upper one, which holds the
    // Chinese line.
    Rect topHalf{body.x, body.y, body.width, body.height / 2};
    Rect bottomHalf{body.x, body.y + body.height / 2, body.width, body.height / 2};
    EXPECT_GT(Count(img, topHalf, dark), 150) << "the Chinese line";
    EXPECT_GT(Count(img, bottomHalf, dark), 150) << "the English line";
    // A strip 10 pixels high just under the text box, where a line that ran over the bottom would
    // leave dark pixels.
    Rect belowBody{body.x, body.yMax() + 2, body.width, 10};
    EXPECT_EQ(Count(img, belowBody, dark), 0);
    // The icon tile holds a colour emoji.
    EXPECT_GT(Count(img, ScreenRect(*panel, "Card/Icon"), colourful), 200);
    // The buy button is green away from its label, and its price is drawn on it.
    Rect buy = ScreenRect(*panel, "Card/BtnBuy");
    // One pixel, 8% of the width in from the right edge and 40% down: about 22 pixels in on a
    // button 280 wide, clear of the label.
    EXPECT_TRUE(green(img.At(static_cast<int>(buy.xMax() - buy.width * 0.08f),
                             static_cast<int>(buy.y + buy.height * 0.4f))));
    EXPECT_GT(Count(img, ScreenRect(*panel, "Card/BtnBuy/Price"), white), 80);
    EXPECT_NEAR(buy.width, 280, 1) << "420 reference units at two thirds";
}

TEST_F(UiRenderTest, AClickOnTheButtonCallsItsListenerAndNotTheWorlds) {
    GameObject* panel = Sample(MakeCanvas(Canvas::kPopUpLevel));
    ASSERT_NE(panel, nullptr);
    auto* buy = FindWidget<Button>(*panel, "Card/BtnBuy");
    ASSERT_NE(buy, nullptr);
    int clicks = 0, worldTaps = 0;
    buy->AddListener([&] { ++clicks; });
    auto sub = Input::Instance().AddPointerListener(InputLayer::World, [&](const PointerEvent& e) {
        // Adds one for a press and nothing for a move or release, so a whole tap counts once.
        worldTaps += e.phase == PointerPhase::Down;
        return true;
    });
    DrawFrame();
    Rect r = ScreenRect(*panel, "Card/BtnBuy");
    Input::Instance().InjectTap(Center(r));
    DrawFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldTaps, 0);

    // Pressed: it sinks; dragged off and released elsewhere: no click.
    Input::Instance().PushPointer(PointerPhase::Down, kMousePointerId, Center(r));
    DrawFrame();
    EXPECT_TRUE(buy->pressed());
    // A larger y is lower on the screen, so the pressed button has moved down from where it was
    // measured.
    EXPECT_GT(ScreenRect(*panel, "Card/BtnBuy").y, r.y);
    Input::Instance().PushPointer(PointerPhase::Move, kMousePointerId, {5, 5});
    // The move and the release are queued for the same frame and must be handled in that order:
    // the release counts as elsewhere, not on the button.
    Input::Instance().PushPointer(PointerPhase::Up, kMousePointerId, {5, 5});
    DrawFrame();
    EXPECT_FALSE(buy->pressed());
    EXPECT_EQ(clicks, 1);

    // Not interactable: the press is still the UI's, but nothing clicks.
    buy->SetInteractable(false);
    // The rectangle measured before the press still serves, as the button is no longer held down.
    Input::Instance().InjectTap(Center(r));
    DrawFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldTaps, 0);
    EXPECT_TRUE(UiSystem::Instance().IsPointerOverUI(Center(r)));

    // With the panel hidden, the world hears the tap.
    panel->SetActive(false);
    Input::Instance().InjectTap(Center(r));
    DrawFrame();
    // This is the first tap the world hears: the earlier ones, even on the disabled button, were
    // kept by the interface.
    EXPECT_EQ(worldTaps, 1);
    EXPECT_FALSE(UiSystem::Instance().IsPointerOverUI(Center(r)));
}

TEST_F(UiRenderTest, AHigherCanvasTakesTheClickUnlessItsFadeGroupLetsItThrough) {
    struct Case {
        int coverLevel;
        bool coverBlocks;
        bool buttonClicked;
    };
    // In turn: a blocking cover above the panel takes the click, a blocking cover below it does
    // not, and a cover above that does not block lets the click through to the button.
    for (Case c : {Case{Canvas::kCanvasLevel, true, false}, Case{Canvas::kCommonLevel, true, true},
                   Case{Canvas::kCanvasLevel, false, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "cover level " << c.coverLevel << " blocks " << c.coverBlocks);
        // The cover is made first, so only its level can put it on top.
        Canvas* coverCanvas = MakeCanvas(c.coverLevel, "Cover");
        GameObject* cover = world().CreateGameObject("Blocker", &coverCanvas->transform());
        // Anchors at opposite corners with a zero size delta stretch the cover over its whole
        // canvas, so it lies over the button wherever the layout puts that.
        cover->AddComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        cover->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
        cover->AddComponent<UiImage>()->SetColor({0, 0, 0, 0.2f});
        cover->AddComponent<FadeGroup>()->SetBlocksRaycasts(c.coverBlocks);
        int coverClicks = 0, buyClicks = 0;
        cover->AddComponent<Button>()->AddListener([&] { ++coverClicks; });
        Canvas* popUp = MakeCanvas(Canvas::kPopUpLevel);
        GameObject* panel = Sample(popUp);
        ASSERT_NE(panel, nullptr);
        FindWidget<Button>(*panel, "Card/BtnBuy")->AddListener([&] { ++buyClicks; });
        DrawFrame();
        Input::Instance().InjectTap(Center(ScreenRect(*panel, "Card/BtnBuy")));
        DrawFrame();
        EXPECT_EQ(buyClicks, c.buttonClicked ? 1 : 0);
        EXPECT_EQ(coverClicks, c.buttonClicked ? 0 : 1);
        // Both canvases go before the next case, or the old cover and panel would still compete
        // for its tap. The listeners also hold references to this pass's counters, which end with
        // it.
        world().Destroy(&coverCanvas->gameObject());
        world().Destroy(&popUp->gameObject());
        DrawFrame();
    }
}

TEST_F(UiRenderTest, ARadialFillCoversItsShareClockwiseFromTheTop) {
    TopDownCamera();  // black background
    Canvas* canvas = MakeCanvas(0);
    GameObject* o = world().CreateGameObject("Ring", &canvas->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({600, 600});
    auto* img = o->AddComponent<UiImage>();
    img->SetType(ImageType::Filled);
    img->SetFillMethod(FillMethod::Radial360);
    struct Case {
        float amount;
        float quarters[4];  // share of top-right, bottom-right, bottom-left, top-left filled
    };
    // The image fills its square to the corners, so a quarter turn lights one whole quadrant. An
    // eighth is 45 degrees and cuts the top-right quadrant along its diagonal, hence 0.5.
    const Case cases[] = {{0.25f, {1, 0, 0, 0}},
                          {0.5f, {1, 1, 0, 0}},
                          {0.125f, {0.5f, 0, 0, 0}},
                          {0.75f, {1, 1, 1, 0}},
                          {1, {1, 1, 1, 1}}};
    auto lit = [](Color col) { return Brightness(col) > 0.5f; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        img->SetFillAmount(c.amount);
        Image frame = DrawFrame();
        Rect r = rt->screenRect();
        // 600 units at two thirds are 400 pixels, so each quadrant is 200 x 200 and the 0.03
        // tolerance below allows about 1200 pixels for the edges of the fill.
        ASSERT_NEAR(r.width, 400, 1);
        float hw = r.width / 2, hh = r.height / 2;
        Rect q[4] = {{r.x + hw, r.y, hw, hh},
                     {r.x + hw, r.y + hh, hw, hh},
                     {r.x, r.y + hh, hw, hh},
                     {r.x, r.y, hw, hh}};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(static_cast<float>(Count(frame, q[i], lit)) / (hw * hh), c.quarters[i],
                        0.03f)
                << "quarter " << i;
    }
}

TEST_F(UiRenderTest, AMaskedChildIsDrawnOnlyInsideTheMask) {
    TopDownCamera();  // black background
    Canvas* canvas = MakeCanvas(0);
    GameObject* window = world().CreateGameObject("Window", &canvas->transform());
    window->AddComponent<RectTransform>()->SetSizeDelta({600, 600});
    window->AddComponent<RectMask>();
    GameObject* sheet = world().CreateGameObject("Sheet", &window->transform());
    auto* rt = sheet->AddComponent<RectTransform>();
    // In pixels the sheet is 200 x 800 and the window 400 high, so 200 pixels of sheet stick out
    // above and below, still inside the 1280-pixel screen.
    rt->SetSizeDelta({300, 1200});  // twice as tall as the window, centred on it
    sheet->AddComponent<UiImage>()->SetColor({1, 0, 0, 1});
    auto red = [](Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; };

    Image frame = DrawFrame();
    Rect shown = rt->screenRect(), mask = window->GetComponent<RectTransform>()->screenRect();
    ASSERT_NEAR(mask.height, 400, 1);
    Rect inside = Rect::Intersect(shown, mask);
    Rect above{shown.x, shown.y, shown.width, mask.y - shown.y};
    Rect below{shown.x, mask.yMax(), shown.width, shown.yMax() - mask.yMax()};
    // Inside, 2% is left for blended edge pixels; outside the mask not one red pixel may show.
    EXPECT_GT(Count(frame, inside, red), 0.98f * inside.width * inside.height);
    EXPECT_EQ(Count(frame, above, red), 0);
    EXPECT_EQ(Count(frame, below, red), 0);

    // Without the mask the whole sheet shows.
    window->GetComponent<RectMask>()->SetEnabled(false);
    frame = DrawFrame();
    EXPECT_GT(Count(frame, below, red), 0.98f * below.width * below.height);
}

TEST_F(UiRenderTest, TheSettingsSampleShowsItsWidgetsAsItsTemplateSetsThem) {
    World3d();
    GameObject* panel =
        Panels::Instantiate("UISettingsSample", &MakeCanvas(Canvas::kPopUpLevel)->transform());
    ASSERT_NE(panel, nullptr);
    Image img = DrawFrame();
    img.WritePng(std::string(SW_TEST_BINARY_DIR) + "/ui_settings_sample.png");

    auto* music = FindWidget<Slider>(*panel, "Card/Body/Music/Volume");
    auto* sound = FindWidget<Slider>(*panel, "Card/Body/Sound/Volume");
    ASSERT_TRUE(music && sound);
    EXPECT_EQ(music->value(), 80);
    EXPECT_EQ(sound->value(), 45);
    // The green fill reaches 80% along the music track and no further.
    auto green = [](Color c) { return c.g > 0.55f && c.g > 1.3f * c.r && c.g > 1.3f * c.b; };
    Rect track = ScreenRect(*panel, "Card/Body/Music/Volume/Track");
    // Both strips keep clear of the handle at the 80% mark and of the track's ends. On a track 300
    // wide the mark is at 240, the filled strip runs from 12 to 202 and the empty one from 280 to
    // 288. The track must be wider than 260, or the empty strip has no width and its check proves
    // nothing.
    Rect filled{track.x + 12, track.y, track.width * 0.8f - 50, track.height};
    Rect empty{track.x + track.width * 0.8f + 40, track.y, track.width * 0.2f - 52, track.height};
    EXPECT_GT(Count(img, filled, green), filled.width * track.height * 0.4f);
    EXPECT_EQ(Count(img, empty, green), 0);

    // Every switch starts on, and one language is ticked.
    for (const char* path :
         {"Card/Body/Music/Switch", "Card/Body/Sound/Switch", "Card/Body/Vibrate/Switch"})
        EXPECT_TRUE(FindWidget<Toggle>(*panel, path)->isOn()) << path;
    auto* languages = FindWidget<ToggleGroup>(*panel, "Card/Body/Languages/Content");
    ASSERT_NE(languages, nullptr);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(languages->ActiveToggles().size(), 1u);
    EXPECT_EQ(languages->ActiveToggles()[0]->gameObject().name(), "Lang0");

    // The list is clipped to its well: the gap under it shows only the white card.
    Rect list = ScreenRect(*panel, "Card/Body/Languages");
    Rect gap{list.x, list.yMax() + 2, list.width, 8};
    auto notWhite = [](Color c) { return Brightness(c) < 0.95f; };
    EXPECT_EQ(Count(img, gap, notWhite), 0);
    // The content must be well taller than the list, or the clean gap above would pass with
    // nothing to clip.
    EXPECT_GT(ScreenRect(*panel, "Card/Body/Languages/Content").height, list.height * 1.5f);

    // The empty code field shows its grey placeholder.
    auto* code = FindWidget<InputField>(*panel, "Card/Body/Gift/Code");
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->text().empty());
    EXPECT_TRUE(code->placeholder()->enabled());

    // Tapping a language row ticks it alone.
    Input::Instance().InjectTap(Center(ScreenRect(*panel, "Card/Body/Languages/Content/Lang2")));
    DrawFrame();
    ASSERT_EQ(languages->ActiveToggles().size(), 1u);
    EXPECT_EQ(languages->ActiveToggles()[0]->gameObject().name(), "Lang2");
}

}  // namespace
}  // namespace sw::test
