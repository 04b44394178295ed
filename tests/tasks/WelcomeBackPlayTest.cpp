// A player back after two hours, in the whole game: the welcome-back panel opens over the HUD
// with the capped time, and collecting adds exactly the amount it shows.
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/NumberFormat.h"
#include "core/TimeTool.h"
#include "core/UIManager.h"
#include "offline/UIOFFLINEINCOME.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/GameHarness.h"

namespace Mirvane::test {
namespace {

TEST(WelcomeBack, TwoHoursAwayOpenTheCappedOfferAndCollectingPaysWhatItShows) {
    GameHarness game;
    const double now = TimeTool::LocalSeconds(game.wallClock().Now());
    game.WriteSave([now](GameDataManager& save) {
        save.SetBool("FinishGuidance", true);
        save.SetDouble("GetOfflineTime", now - 2 * 3600 - 100);
    });
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil(
        [] { return UIManager::Instance().GetUI<UIOFFLINEINCOME>() != nullptr; }, 5));
    EXPECT_NE(UIManager::Instance().GetUI("UIMain"), nullptr);  // opened over the HUD
    game.StepSeconds(1);
    UIOFFLINEINCOME& panel = *UIManager::Instance().GetUI<UIOFFLINEINCOME>();
    auto shown = [&](const char* path) {
        return sw::FindWidget<sw::UiText>(panel.gameObject(), path)->text();
    };
    EXPECT_EQ(shown("Bg/texOfflineTime"), "02:00:00");  // capped at two hours
    EXPECT_FLOAT_EQ(
        sw::FindWidget<sw::UiImage>(panel.gameObject(), "Bg/Ring/imgTime_F")->fillAmount(),
        1);  // a full ring
    const std::string price = shown("Bg/Price/texPrice");
    EXPECT_EQ(price, NumberFormat::double2String(panel.price));
    const double before = DataManager::Instance().Money();
    const double paid = panel.price;
    ASSERT_TRUE(game.TapWidget("[Persistent]/UiRoot/PopUpLevel/UIOFFLINEINCOME/Bg/bntCollect"));
    game.StepSeconds(3);  // the coins fly to the wallet
    EXPECT_NEAR(DataManager::Instance().Money(), before + paid, 1e-6);  // kept to 15 digits
    EXPECT_EQ(UIManager::Instance().GetUI<UIOFFLINEINCOME>(), nullptr);
}

}  // namespace
}  // namespace Mirvane::test
