// The offices panel on the shipped shop: a tap on the offices opens it, each row shows the one
// state its office is in (top level, prestige gate, upgrade, short of diamonds), an upgrade
// spends the diamond price, and a held upgrade buys while the diamonds last, never below zero.
#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "officepanels/UIOfficeItem.h"
#include "officepanels/UIOffices.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "progression/OfficeRecord.h"
#include "support/GameHarness.h"
#include "support/WidgetTap.h"
#include "world/LayerBase.h"
#include "world/MapManager.h"

namespace Mirvane::test {
namespace {

// Office 1 at level 2, office 2 at its top (3), office 3 at level 1, office 5 at level 2 with its
// next level gated behind 40 prestige; `diamonds` and 30 prestige.
void BootWith(GameHarness& game, double diamonds) {
    game.WriteSave([&](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
        save.SetBool(std::string(keys::OfficeGuidance.info.name), true);
        save.SetDouble(std::string(keys::Diamond.info.name), diamonds);
        save.SetDouble(std::string(keys::Prestige.info.name), 30);
        save.SetInt("GetOfficeLevelOffice_1", 2);
        save.SetInt("GetOfficeLevelOffice_2", 3);
        save.SetInt("GetOfficeLevelOffice_3", 1);
        save.SetInt("GetOfficeLevelOffice_5", 2);
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);
}

UIOffices* OpenByTappingTheOffices(GameHarness& game) {
    LayerBase* offices = MapManager::Instance().GetLayer("Office");
    if (!offices)
        return nullptr;
    for (int i = 0; i < 4 && !game.ScreenPointOf(offices->transform().position()); ++i) {
        game.Drag({540, 600}, {540, 1500});
        game.StepSeconds(1);
    }
    auto at = game.ScreenPointOf(offices->transform().position());
    if (!at)
        return nullptr;
    game.Tap(*at);
    game.StepSeconds(2);
    return UIManager::Instance().GetUI<UIOffices>();
}

std::string Shown(const UIOfficeItem& row) {
    std::string shown;
    for (const char* name : {"bntUpgrade", "bntUnUpgrade", "bntNeed", "objMax"})
        if (row.transform().Find(name)->gameObject().activeSelf())
            shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
}

TEST(OfficePanelPlay, ATapOnTheOfficesOpensEveryOfficeInItsState) {
    GameHarness game;
    BootWith(game, 7);
    UIOffices* panel = OpenByTappingTheOffices(game);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->items.size(), 5u);
    struct Case {
        OfficeID office;
        const char* shown;
    };
    // Prices: office 1 at level 2 costs 4 + 2 = 6 and office 3 at level 1 costs 7 (7 diamonds
    // pay), office 4 costs 20; office 5's next level needs 40 prestige (30 owned) whatever the
    // diamonds.
    for (const Case& c :
         {Case{OfficeID::Office_1, "bntUpgrade"}, Case{OfficeID::Office_2, "objMax"},
          Case{OfficeID::Office_3, "bntUpgrade"}, Case{OfficeID::Office_4, "bntUnUpgrade"},
          Case{OfficeID::Office_5, "bntNeed"}}) {
        SCOPED_TRACE(std::string(EnumName(c.office)));
        const UIOfficeItem* row = panel->GetItem(c.office);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(*row), c.shown);
    }
    EXPECT_EQ(panel->GetItem(OfficeID::Office_5)
                  ->transform()
                  .Find("bntNeed/texNeed")
                  ->gameObject()
                  .GetComponent<sw::UiText>()
                  ->text(),
              "40");
}

TEST(OfficePanelPlay, AnUpgradeSpendsItsDiamondsAndAHoldStopsWhenTheyRunOut) {
    GameHarness game;
    BootWith(game, 13);  // pays for level 3 (6) and level 4 (7, its gate 25 prestige), no more
    UIOffices* panel = OpenByTappingTheOffices(game);
    ASSERT_NE(panel, nullptr);
    UIOfficeItem* parking = panel->GetItem(OfficeID::Office_1);
    ASSERT_NE(parking, nullptr);
    const sw::Vector2 at = MiddleOf(*parking->transform().Find("bntUpgrade"));
    game.Tap(at);
    game.StepSeconds(0.2);
    EXPECT_EQ(OfficeRecord(*parking->data()).GetLevel(), 3);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 7);

    game.Press(at);
    double lowest = DataManager::Instance().Diamond();
    for (int i = 0; i < 90; ++i) {
        game.StepSeconds(GameHarness::kFrame);
        lowest = std::min(lowest, DataManager::Instance().Diamond());
    }
    game.Release(at);
    game.StepSeconds(0.2);
    EXPECT_EQ(OfficeRecord(*parking->data()).GetLevel(), 4);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 0);
    EXPECT_GE(lowest, 0);
    // Level 5 would need 50 prestige: the gate shows before the empty purse does.
    EXPECT_EQ(Shown(*parking), "bntNeed");
}

}  // namespace
}  // namespace Mirvane::test
