// The session channel in the test's process, over the whole game (GameHarness): what it lists,
// how it names widgets, what it refuses and why, and that a hold presses a hold button as a
// finger held on it would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/LongClickButton.h"
#include "core/UIManager.h"
#include "drive/DriveChannel.h"
#include "drive/WidgetList.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/GameHarness.h"

namespace Mirvane {
// A pop-up of the interface shell built from the shipped sample template.
class UISample : public UIBase {};
}  // namespace Mirvane

namespace Mirvane::test {
namespace {

using nlohmann::json;

// The in-process game as a session's host: frames of the session's size on the harness's
// virtual clocks; no window, so no picture.
class HarnessHost final : public drive::DriveHost {
public:
    explicit HarnessHost(GameHarness& game) : game_(game) {}
    bool Frame() override {
        game_.StepSeconds(kFrame, kFrame);
        return true;
    }
    void AdvanceWallClock(double seconds) override { game_.wallClock().Advance(seconds); }
    std::string Screenshot(const std::string&) override { return "no GL context (headless)"; }
    json Summary() override { return json::object(); }

private:
    GameHarness& game_;
};

// A shop past its first tutorial, its loading panel gone, and a session on it.
struct Session {
    GameHarness game;
    HarnessHost host{game};
    drive::DriveChannel channel{host};

    Session() {
        game.WriteSave([](GameDataManager& save) {
            save.SetBool("FinishGuidance", true);
            save.SetBool("FirstCreate", true);
        });
        EXPECT_TRUE(game.Boot());
        game.StepSeconds(4);
    }
    json Send(const json& request) { return json::parse(channel.Answer(request.dump())); }

    // A screen canvas of the pop-up level holding the sample panel.
    sw::GameObject* OpenSample(const std::string& canvasName) {
        sw::GameObject* canvas = game.world().CreateGameObject(canvasName);
        canvas->AddComponent<sw::RectTransform>();
        canvas->AddComponent<sw::Canvas>()->SetLevel(sw::Canvas::kPopUpLevel);
        sw::GameObject* panel = sw::Panels::Instantiate("UISample", &canvas->transform());
        EXPECT_NE(panel, nullptr);
        return panel;
    }
};

TEST(DriveChannel, WidgetsOnAScreenCanvasAreNamedFromBelowTheCanvasWithTheirTextAndState) {
    Session s;
    sw::GameObject* panel = s.OpenSample("TestCanvas");
    sw::FindWidget<sw::Button>(*panel, "Card/BtnClose")->SetInteractable(false);

    json widgets = s.Send({{"cmd", "widgets"}});
    ASSERT_TRUE(widgets["ok"]) << widgets;
    const json* buy = FindPath(widgets["widgets"], "UISample/Card/BtnBuy");
    ASSERT_NE(buy, nullptr) << widgets;
    EXPECT_EQ((*buy)["text"], "1.25K");
    EXPECT_EQ((*buy)["enabled"], true);
    // The panel is laid out on the 1080 x 1920 reference: the buy button is 420 x 130 there.
    EXPECT_EQ((*buy)["rect"][2], 420);
    EXPECT_EQ((*buy)["rect"][3], 130);
    const json* close = FindPath(widgets["widgets"], "UISample/Card/BtnClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ((*close)["enabled"], false) << "a greyed button shows as not enabled";
    EXPECT_EQ(FindPath(widgets["widgets"], "UISample/Card/Body"), nullptr)
        << "a text takes no pointer";

    json texts = s.Send({{"cmd", "texts"}});
    const json* body = FindPath(texts["texts"], "UISample/Card/Body");
    ASSERT_NE(body, nullptr) << texts;
    EXPECT_EQ((*body)["text"], "升级后每张刮刮乐收入 +25%\nUpgrade to earn more per card")
        << "shown as the player reads it, colour tags left out";
    // The same widget by its full scene path.
    EXPECT_TRUE(s.Send({{"cmd", "tap"}, {"path", "TestCanvas/UISample/Card/BtnBuy"}})["ok"]);
}

// A panel the shell opens is named by its type, and Escape (the phone's back) closes the
// topmost pop-up through the real keyboard input.
TEST(DriveChannel, AShellPopUpIsNamedByItsTypeAndEscapeClosesIt) {
    Session s;
    ASSERT_NE(UIManager::Instance().OpenUI<UISample>(UILevel::PopUp), nullptr);
    s.Send({{"cmd", "step"}, {"seconds", 1}});
    json widgets = s.Send({{"cmd", "widgets"}});
    ASSERT_NE(FindPath(widgets["widgets"], "UISample/Card/BtnBuy"), nullptr) << widgets;

    ASSERT_TRUE(s.Send({{"cmd", "key"}, {"name", "Escape"}})["ok"]);
    s.Send({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(UIManager::Instance().GetUI<UISample>(), nullptr);
    EXPECT_EQ(s.Send({{"cmd", "tap"}, {"path", "UISample/Card/BtnBuy"}})["error"],
              "tap: no widget at 'UISample/Card/BtnBuy'");
}

TEST(DriveChannel, ATapByPathPressesTheWidgetThroughTheRealInput) {
    Session s;
    sw::GameObject* panel = s.OpenSample("TestCanvas");
    int clicks = 0;
    sw::FindWidget<sw::Button>(*panel, "Card/BtnBuy")->AddListener([&] { ++clicks; });

    json answer = s.Send({{"cmd", "tap"}, {"path", "UISample/Card/BtnBuy"}});
    ASSERT_TRUE(answer["ok"]) << answer;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(answer["hit"], "UISample/Card/BtnBuy");
    EXPECT_EQ(answer["frames"], 2) << "a press in one frame, the release in the next";

    // The middle of the close button, tapped as a point, reaches it and not the buy button.
    json close = s.Send({{"cmd", "widgets"}});
    const json* c = FindPath(close["widgets"], "UISample/Card/BtnClose");
    ASSERT_NE(c, nullptr);
    const float x = (*c)["rect"][0].get<float>() + (*c)["rect"][2].get<float>() / 2;
    const float y = (*c)["rect"][1].get<float>() + (*c)["rect"][3].get<float>() / 2;
    answer = s.Send({{"cmd", "tap"}, {"x", x}, {"y", y}});
    EXPECT_EQ(answer["hit"], "UISample/Card/BtnClose") << answer;
    EXPECT_EQ(clicks, 1);
}

// A level-up button (it repeats while held) on the sample panel's coin, counting its firings.
struct HeldCoin {
    int fired = 0;
    int clicks = 0;
    sw::Vector2 middle;

    explicit HeldCoin(Session& s) {
        sw::GameObject* panel = s.OpenSample("TestCanvas");
        sw::GameObject& coin = panel->transform().Find("Card/BtnBuy/Coin")->gameObject();
        auto* button = coin.AddComponent<LongClickButton>();
        button->AddListener([this] { ++fired; });
        button->sw::Button::AddListener([this] { ++clicks; });
        sw::UiSystem::Instance().Layout();
        const sw::Rect r = coin.GetComponent<sw::RectTransform>()->screenRect();
        middle = {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST(DriveChannel, AHoldFiresAHoldButtonAsOftenAsAFingerHeldOnItWould) {
    constexpr double kHeld = 1.05;  // 63 frames
    // A finger by hand: pressed, held 63 frames, let go (one game at a time).
    int byHandFired = 0;
    {
        Session byHand;
        HeldCoin reference(byHand);
        byHand.game.Press(reference.middle);
        byHand.game.StepSeconds(kHeld, drive::DriveHost::kFrame);
        byHand.game.Release(reference.middle);
        byHand.game.StepSeconds(drive::DriveHost::kFrame, drive::DriveHost::kFrame);
        byHandFired = reference.fired;
    }

    Session driven;
    HeldCoin coin(driven);
    json answer =
        driven.Send({{"cmd", "hold"}, {"path", "UISample/Card/BtnBuy/Coin"}, {"seconds", kHeld}});
    ASSERT_TRUE(answer["ok"]) << answer;
    EXPECT_EQ(answer["frames"], 64);
    EXPECT_EQ(coin.fired, byHandFired);
    // As its timing says: on the press, after 0.3 s and 0.2 s more, then every 0.05 s until the
    // release at 1.05 s (ten more, the last at 1.0 s).
    EXPECT_EQ(coin.fired, 13);
    EXPECT_EQ(coin.clicks, 1) << "a hold is one press, released once";
}

TEST(DriveChannel, PathsThatCannotBePressedAreRefusedSayingWhy) {
    Session s;
    s.OpenSample("FirstCanvas");
    s.OpenSample("SecondCanvas")->SetActive(false);
    sw::GameObject* twin = s.OpenSample("ThirdCanvas");
    twin->transform().Find("Card/BtnClose")->gameObject().SetActive(false);

    struct Case {
        json request;
        std::string error;
    };
    const Case cases[] = {
        {{{"cmd", "tap"}, {"path", "UISample/Card/Nothing"}},
         "no widget at 'UISample/Card/Nothing'"},
        {{{"cmd", "tap"}, {"path", "UISample/Card/BtnBuy"}},
         "'UISample/Card/BtnBuy' matches 2 widgets: FirstCanvas/UISample/Card/BtnBuy, "
         "ThirdCanvas/UISample/Card/BtnBuy"},
        {{{"cmd", "tap"}, {"path", "SecondCanvas/UISample/Card/BtnBuy"}},
         "widget 'SecondCanvas/UISample/Card/BtnBuy' is hidden"},
        {{{"cmd", "tap"}, {"path", "ThirdCanvas/UISample/Card/BtnClose"}},
         "widget 'ThirdCanvas/UISample/Card/BtnClose' is hidden"},
        {{{"cmd", "hold"}, {"path", "FirstCanvas/UISample/Card/BtnBuy"}},
         "missing field 'seconds'"},
        {{{"cmd", "drag"},
          {"from", "FirstCanvas/UISample/Card/BtnBuy"},
          {"to", {1, 2, 3}},
          {"seconds", 1}},
         "a widget path or an [x, y] point is needed"},
        {{{"cmd", "tap_world"}, {"object", "Card"}}, "'Card' names 2 objects"},
        {{{"cmd", "tap_world"}, {"object", "NoSuchBuilding"}},
         "no scene object 'NoSuchBuilding' is shown"},
    };
    for (const Case& c : cases) {
        json answer = s.Send(c.request);
        EXPECT_EQ(answer["ok"], false) << c.request;
        EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos)
            << c.request << " answered " << answer;
    }
    // Only the one shown of the first and third canvases' close buttons: it is meant.
    EXPECT_TRUE(s.Send({{"cmd", "tap"}, {"path", "UISample/Card/BtnClose"}})["ok"]);
}

}  // namespace
}  // namespace Mirvane::test
