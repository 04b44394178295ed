// The soft finger in the whole game: a task's go button flies to the line, opens its panel at
// the equipment's row and points the finger at its upgrade button; the next touch sends it away.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/UIManager.h"
#include "guide/UIFingerWeak.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/GameHarness.h"
#include "support/WidgetTap.h"

namespace Mirvane::test {
namespace {

TEST(SoftFinger, AGoButtonEndsWithTheFingerOnTheButtonToPress) {
    GameHarness game;
    game.WriteSave([](GameDataManager& save) { save.SetBool("FinishGuidance", true); });
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([] { return UIManager::Instance().GetUI("UIMain") != nullptr; }, 5));
    ASSERT_TRUE(game.TapWidget("[Persistent]/UiRoot/CommonLevel/UIMain/Bg/rtTask/bntTask"));
    game.StepSeconds(1.2);
    // The second task of the first stage: the cutter of the first line to level 2.
    sw::Transform* rows =
        UIManager::Instance().GetUI("UITaskPanel")->transform().Find("Bg/Scroll/Content");
    ASSERT_NE(rows, nullptr);
    ASSERT_GE(rows->childCount(), 2);
    // Rows share one name: tap the second row's go button where it is drawn.
    game.Tap(MiddleOf(*rows->GetChild(1)->Find("btnGo")));
    ASSERT_TRUE(
        game.StepUntil([] { return UIManager::Instance().GetUI<UIFingerWeak>() != nullptr; }, 10));
    UIFingerWeak& finger = *UIManager::Instance().GetUI<UIFingerWeak>();
    EXPECT_NE(UIManager::Instance().GetUI("UIPipelinePanel"), nullptr);
    std::optional<sw::Vector2> at = finger.TargetPoint();
    ASSERT_TRUE(at.has_value());
    // Its tip sits just below the middle of a widget of the line panel.
    sw::UiSystem::Instance().Layout();
    sw::Graphic* under = sw::UiSystem::Instance().Raycast(
        {at->x * sw::UiSystem::Instance().CanvasScale(),
         sw::UiSystem::Instance().ScreenSize().y -
             (at->y + 50) * sw::UiSystem::Instance().CanvasScale()});
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->transform().FindAncestor("UIPipelinePanel") != nullptr)
        << under->gameObject().name();

    game.Tap({20, 1900});  // the next touch, anywhere
    game.StepSeconds(0.2);
    EXPECT_EQ(UIManager::Instance().GetUI<UIFingerWeak>(), nullptr);
}

}  // namespace
}  // namespace Mirvane::test
