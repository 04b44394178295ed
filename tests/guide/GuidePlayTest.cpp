// The tutorial guide in the whole game, played as a new player plays it: the only taps are on
// the strong finger (the middle of its button where it is drawn) and on the dialogue bubble.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "customers/NPCManager.h"
#include "guide/GuideManager.h"
#include "guide/UIFinger.h"
#include "platform/ui/UiSystem.h"
#include "support/GameHarness.h"
#include "support/WidgetTap.h"
#include "ui/UIDialog.h"
#include "ui/UIMain.h"

namespace Mirvane::test {
namespace {

constexpr double kNewbieLimit = 15 * 60;  // game seconds

// One player's move: a tap on the finger, or on the bubble; false when neither is shown.
bool FollowOnce(GameHarness& game) {
    if (UIFinger* finger = UIManager::Instance().GetUI<UIFinger>()) {
        game.StepSeconds(0.3);  // it fades in and stands on its target
        if (sw::Transform* button = finger->transform().Find("Finger"))
            game.Tap(MiddleOf(*button));
        game.StepSeconds(0.3);
        return true;
    }
    if (UIManager::Instance().GetUI<UIDialog>()) {
        game.Tap({540, 1500});  // completes the line being typed ...
        game.StepSeconds(0.1);
        game.Tap({540, 1500});  // ... and asks for the next
        game.StepSeconds(0.3);
        return true;
    }
    return false;
}

// Follows until done holds or the game time runs out; answers the game seconds taken.
template <class Done>
std::optional<double> Follow(GameHarness& game, Done done, double limit) {
    for (double t = 0; t < limit;) {
        if (done())
            return t;
        if (!FollowOnce(game))
            game.StepSeconds(0.5);
        t += 0.6;
    }
    return std::nullopt;
}

TEST(GuidePlay, ANewGameIsLedFromAnEmptyShopToAWorkingOneByFollowingTheFingers) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);  // the loading panel closes, the stage starts
    EXPECT_TRUE(GuideManager::Instance().IsInGuide());
    EXPECT_NE(UIManager::Instance().GetUI<UIGuideMask>(), nullptr);
    auto took = Follow(
        game, [] { return Save::Get(keys::FinishGuidance); }, kNewbieLimit);
    ASSERT_TRUE(took.has_value()) << "the newbie stage did not end";
    EXPECT_TRUE(Save::Get(keys::GuideID, "新手引导"));
    // Every milestone was reached on the way.
    for (const auto* key : {&keys::GetOff, &keys::Paper, &keys::CanUnlockPipeline,
                            &keys::UnlockPipeline, &keys::Card, &keys::PutCard, &keys::Close})
        EXPECT_TRUE(Save::Get(*key)) << key->info.name;
    game.StepSeconds(1);
    EXPECT_FALSE(GuideManager::Instance().IsInGuide());
    EXPECT_EQ(UIManager::Instance().GetUI<UIGuideMask>(), nullptr);
    // The shop runs by itself now: the offers cool down and cars keep coming.
    UIMain* hud = UIManager::Instance().GetUI<UIMain>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->IsCoolingDown(AdsKind::CashReward));
    const int customers = NPCManager::Instance().tally.customers;
    game.StepSeconds(30);
    EXPECT_GT(NPCManager::Instance().tally.customers, customers);
}

TEST(GuidePlay, QuittingInTheMiddleOfTheNewbieStageStartsItAgainFromNothing) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);
    ASSERT_TRUE(Follow(
                    game, [] { return Save::Get(keys::GetOff); }, 120)
                    .has_value());
    ASSERT_TRUE(game.Restart());
    EXPECT_FALSE(Save::Get(keys::GetOff));
    game.StepSeconds(4);
    EXPECT_TRUE(GuideManager::Instance().IsInGuide());
    EXPECT_NE(UIManager::Instance().GetUI<UIDialog>(), nullptr);  // the welcome again
}

}  // namespace
}  // namespace Mirvane::test
