// The food panel on the shipped shop: a tap on a food store opens it after the camera's flight,
// each row shows the one button its store's state calls for, a held upgrade buys level after
// level while the money lasts and never below zero, and a locked store's button leads to its
// research (the research tutorial first, in a fresh game).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "foodpanel/UIFood.h"
#include "foodpanel/UIFoodItem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "progression/ResearchPanels.h"
#include "shop/FoodRecord.h"
#include "support/GameHarness.h"
#include "support/WidgetTap.h"
#include "world/LayerBase.h"
#include "world/MapManager.h"

namespace Mirvane::test {
namespace {

struct ResearchStandIn final : ResearchPanels {
    std::vector<std::string> opened;
    ResearchStandIn() { ResearchPanelsSlot::Instance().served = this; }
    ~ResearchStandIn() override { ResearchPanelsSlot::Instance().served = nullptr; }
    void OpenResearch(std::string_view topic, std::string_view item) override {
        opened.push_back(std::string(topic) + "/" + std::string(item));
    }
};

void Write(GameDataManager& save, const auto& key, double value) {
    save.SetDouble(std::string(key.info.name), value);
}

// A shop past its first tutorial with the snack bar at `snackLevel`, the first food research
// done (the paper-goods store can be bought) and `money` in the wallet.
void BootWith(GameHarness& game, double money, int snackLevel, bool researchTutorialDone = true) {
    game.WriteSave([&](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
        save.SetBool(std::string(keys::ResearchGuidance.info.name), researchTutorialDone);
        // The research stage's own tree is not what these cases look at: it stays cleared, so
        // a sold-out flag leaves the panel open under the player's finger.
        save.SetBool("GuideID研究引导", true);
        Write(save, keys::Money, money);
        save.SetInt("FoodLevelFood_1", snackLevel);
        save.SetInt("FoodLevelFood_3", 30);
        save.SetInt("ResearchLv新食品区1", 1);
        save.SetInt("ResearchLv新食品区2", 1);
        save.SetInt(std::string(keys::FoodStoreLevel.info.name), 3);
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);  // the loading panel's time
}

// Pans the view until the snack bar is on the screen, then taps it; the panel opens once the
// camera is there.
UIFood* OpenByTappingTheSnackBar(GameHarness& game) {
    LayerBase* store = MapManager::Instance().GetLayer("Food_1");
    if (!store)
        return nullptr;
    for (int i = 0; i < 4 && !game.ScreenPointOf(store->transform().position()); ++i) {
        game.Drag({200, 1200}, {900, 1000});
        game.StepSeconds(1);
    }
    auto at = game.ScreenPointOf(store->transform().position());
    if (!at)
        return nullptr;
    game.Tap(*at);
    game.StepSeconds(2);  // the flight and the slide-up
    return UIManager::Instance().GetUI<UIFood>();
}

// Which of the row's four buttons show, as the player sees them.
std::string ButtonsShown(const UIFoodItem& row) {
    std::string shown;
    for (const char* name : {"bntUngrade", "bntUnUngrade", "bntUnlock", "bntMaxLevel"})
        if (row.transform().Find(name)->gameObject().activeSelf())
            shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
}

TEST(FoodPanelPlay, ATapOnAFoodStoreOpensThePanelWithEveryStoreInItsState) {
    GameHarness game;
    BootWith(game, 100, 5);
    UIFood* panel = OpenByTappingTheSnackBar(game);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->items.size(), DataManager::Instance().GetAllFoodData().size());
    struct Case {
        FoodID store;
        const char* buttons;
    };
    // Snack bar level 5 costs 20 x 1.15^5 = 40 (affordable with 100); the paper goods store is
    // researched but its level (0) costs 80 ... 100 is enough; the bakery is at the top; the milk
    // bar's research is not done.
    for (const Case& c : {Case{FoodID::Food_1, "bntUngrade"}, Case{FoodID::Food_2, "bntUngrade"},
                          Case{FoodID::Food_3, "bntMaxLevel"}, Case{FoodID::Food_4, "bntUnlock"},
                          Case{FoodID::Food_7, "bntUnlock"}}) {
        SCOPED_TRACE(std::string(EnumName(c.store)));
        const UIFoodItem* row = panel->GetItem(c.store);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ButtonsShown(*row), c.buttons);
    }
    // Money falls below the snack bar's price: its button turns to the short-of-money one at the
    // next wallet refresh.
    DataManager::Instance().UseMoney(70);
    game.StepSeconds(0.1);
    EXPECT_EQ(ButtonsShown(*panel->GetItem(FoodID::Food_1)), "bntUnUngrade");
    EXPECT_EQ(ButtonsShown(*panel->GetItem(FoodID::Food_2)), "bntUnUngrade");
}

TEST(FoodPanelPlay, AHeldUpgradeBuysEveryLevelTheMoneyPaysForAndNoMore) {
    GameHarness game;
    // Levels 5, 6, 7 cost 40, 46, 53 (whole): 150 pays for three, leaving 11.
    BootWith(game, 150, 5);
    UIFood* panel = OpenByTappingTheSnackBar(game);
    ASSERT_NE(panel, nullptr);
    const UIFoodItem* snack = panel->GetItem(FoodID::Food_1);
    ASSERT_NE(snack, nullptr);
    const sw::Transform* button = snack->transform().Find("bntUngrade");
    // The row's button where it is drawn: held for three seconds, many repeats.
    const sw::Vector2 at = MiddleOf(*button);
    game.Press(at);
    double lowest = DataManager::Instance().Money();
    for (int i = 0; i < 90; ++i) {
        game.StepSeconds(GameHarness::kFrame);
        lowest = std::min(lowest, DataManager::Instance().Money());
    }
    game.Release(at);
    game.StepSeconds(1);
    EXPECT_EQ(FoodRecord(*snack->f_Data).GetLevel(), 8);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 11);
    EXPECT_GE(lowest, 0);
    EXPECT_EQ(ButtonsShown(*snack), "bntUnUngrade");
}

TEST(FoodPanelPlay, ALockedStoreLeadsToItsResearchAfterTheResearchTutorialHasStarted) {
    GameHarness game;
    BootWith(game, 100, 5, /*researchTutorialDone=*/false);
    ResearchStandIn research;
    UIFood* panel = OpenByTappingTheSnackBar(game);
    ASSERT_NE(panel, nullptr);
    const UIFoodItem* milk = panel->GetItem(FoodID::Food_4);
    const sw::Vector2 at = MiddleOf(*milk->transform().Find("bntUnlock"));
    // A fresh player's first tap starts the research tutorial instead of opening research.
    game.Tap(at);
    game.StepSeconds(0.1);
    EXPECT_TRUE(Save::Get(keys::CardSellOut));
    EXPECT_TRUE(research.opened.empty());
    game.Tap(at);
    game.StepSeconds(0.1);
    EXPECT_EQ(research.opened, (std::vector<std::string>{"食品区/新食品区3"}));
}

}  // namespace
}  // namespace Mirvane::test
