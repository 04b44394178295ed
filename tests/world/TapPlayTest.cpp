// Taps on the shipped shop through the real input, as the window delivers them: a tap on a
// building flies the camera to that building's view and, once there, opens its panel; a drag
// that starts on a building pans the view and opens nothing; a price button is tapped where
// it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "map/PanelJournal.h"
#include "platform/scene/Transform.h"
#include "shop/CounterRecord.h"
#include "support/GameHarness.h"
#include "world/CameraManager.h"
#include "world/LayerBase.h"
#include "world/MapManager.h"

namespace Mirvane::test {
namespace {

// The panels the interface will serve: what the taps asked them to open. (The journal is only
// written once the test runs, long after both halves are built.)
struct PanelsStandIn final : PanelJournal {
    Journal journal;
    PanelsStandIn() : PanelJournal(journal) {}
};

// A shop past its first tutorial, its opening view shown.
void BootPastTheTutorial(GameHarness& game) {
    game.WriteSave([](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);  // the loading panel's time
}

sw::Vector3 CameraAt() {
    return CameraManager::Instance().transform().position();
}

TEST(TapPlay, ATapOnABuildingFliesTheCameraToItsViewThenOpensItsPanel) {
    struct Case {
        const char* building;
        bool flies;
        Journal opens;
    };
    // On the opening view: counter 1 is owned, counter 2 is next to buy (its price button
    // buys it, a tap only shows it), counter 3 cannot be bought yet.
    for (const Case& c : {Case{"Counter_1", true, {"card panel Counter_1"}},
                          Case{"Counter_2", true, {}}, Case{"Counter_3", false, {}}}) {
        SCOPED_TRACE(c.building);
        GameHarness game;
        BootPastTheTutorial(game);
        PanelsStandIn panels;
        LayerBase* building = MapManager::Instance().GetLayer(c.building);
        ASSERT_NE(building, nullptr);
        const sw::Vector3 view = MapManager::Instance().GetOffSet(
            building->layerID, static_cast<int>(building->numberID) - 1);
        const sw::Vector3 start = CameraAt();
        ASSERT_GT(sw::Vector3::Distance(start, view), 1) << "already there: nothing to fly";
        std::optional<sw::Vector2> at = game.ScreenPointOf(building->transform().position());
        ASSERT_TRUE(at) << "not on the opening view";

        game.Tap(*at);
        EXPECT_TRUE(panels.journal.empty()) << "opened before the camera got there";
        game.StepSeconds(3);
        EXPECT_EQ(panels.journal, c.opens);
        const sw::Vector3 end = c.flies ? view : start;
        EXPECT_LT(sw::Vector3::Distance(CameraAt(), end), 0.05f)
            << (c.flies ? "the camera did not reach the building's view" : "the camera moved");
    }
}

TEST(TapPlay, ADragThatStartsOnABuildingPansTheViewAndOpensNothing) {
    GameHarness game;
    BootPastTheTutorial(game);
    PanelsStandIn panels;
    LayerBase* counter = MapManager::Instance().GetLayer("Counter_1");
    ASSERT_NE(counter, nullptr);
    std::optional<sw::Vector2> at = game.ScreenPointOf(counter->transform().position());
    ASSERT_TRUE(at);
    const sw::Vector3 start = CameraAt();

    game.Drag(*at, *at + sw::Vector2{0, 400});
    game.StepSeconds(2);
    EXPECT_TRUE(panels.journal.empty());
    EXPECT_GT(sw::Vector3::Distance(CameraAt(), start), 1) << "the drag did not pan the view";
}

// The price button floats over counter 2 on a world canvas: tapped where it is drawn, it buys
// the counter, and the purchase is in the save the next time the game starts.
TEST(TapPlay, TappingThePriceButtonOverTheNextCounterBuysItForGood) {
    constexpr const char* kButton =
        "Shop/SalesFloor/Counters/CounterStand_2/Counter_2/UnlockWorldUI/bntUnlocked";
    GameHarness game;
    game.WriteSave([](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
        save.SetDouble(std::string(keys::Money.info.name), 1000);
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);
    const CounterRecord counter(*CounterRecord::Find(CounterID::Counter_2));
    ASSERT_FALSE(counter.IsUnLock());
    const double price = counter.CurPrice();
    ASSERT_GT(price, 0);
    ASSERT_LE(price, 1000);

    ASSERT_TRUE(game.TapWidget(kButton));
    game.StepSeconds(1);
    EXPECT_TRUE(counter.IsUnLock());
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 1000 - price);
    EXPECT_FALSE(game.WidgetRect(kButton)) << "the bought counter still floats its price";

    ASSERT_TRUE(game.Restart());
    EXPECT_TRUE(CounterRecord(*CounterRecord::Find(CounterID::Counter_2)).IsUnLock());
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 1000 - price);
}

}  // namespace
}  // namespace Mirvane::test
