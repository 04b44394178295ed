// The factory's panels on the shipped shop, through the real pointer: a counter's card panel
// orders production until the cards reach the shelf, a held upgrade button buys exactly the
// levels the money pays for, and each panel shows its rows in their states.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Colors.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/LongClickButton.h"
#include "core/Save.h"
#include "core/SaveKeys.h"
#include "core/UIManager.h"
#include "factoryui/UIEquipmentItem.h"
#include "factoryui/UIPipelinePanel.h"
#include "factoryui/UIProductionOrder.h"
#include "factoryui/UIProductionOrderAds.h"
#include "factoryui/UIScratchcardItem.h"
#include "factoryui/UIScratchcardPanel.h"
#include "factoryui/UISpeedUp.h"
#include "map/MapPanels.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiText.h"
#include "production/AutoFillBoost.h"
#include "production/EquipmentRecord.h"
#include "production/PipelineManager_A.h"
#include "production/PipelineRecord.h"
#include "shop/ShopPanels.h"
#include "support/GameHarness.h"
#include "world/CameraManager.h"
#include "world/LayerBase.h"
#include "world/MapManager.h"

namespace Mirvane::test {
namespace {

// Reports that filling is on whenever it is asked, with no timer behind it. A test puts its
// address into AutoFillBoostSlot to have the boost running.
struct PaperFillsItself final : AutoFillBoost {
    bool IsAutoFilling() const override { return true; }
};

// A shop past its first tutorial and its free first order, with money in the wallet.
void BootShop(GameHarness& game, double money) {
    // The save has to be written before Boot, so that the game starts from these values.
    game.WriteSave([money](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
        save.SetString(std::string(keys::Money.info.name), std::to_string(money));
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);  // the loading panel's time
}

// The harness's path of a widget: from its root object down through direct children.
std::string PathOf(const sw::Transform& widget) {
    // Built from the widget upwards, each parent's name going in front of what is already there,
    // until an object without a parent is reached.
    std::string path = widget.gameObject().name();
    for (const sw::Transform* t = widget.parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// A null widget counts as hidden, so the result of Find can be passed in without a check of its
// own.
bool Shown(const sw::Transform* widget) {
    return widget && widget->gameObject().activeInHierarchy();
}

// The path is relative to the component's own object, unlike the full paths that TapWidget takes;
// PathOf turns the result into one of those. Callers that dereference it rely on the widget being
// there.
const sw::Transform* Find(const sw::Component& root, const char* path) {
    return root.transform().Find(path);
}

TEST(FactoryPanelsPlay, ACounterOrdersCardsThatTheCartBringsToItsShelf) {
    GameHarness game;
    BootShop(game, 5000);
    PaperFillsItself paper;
    AutoFillBoostSlot::Instance().served = &paper;

    LayerBase* counter = MapManager::Instance().GetLayer("Counter_1");
    ASSERT_NE(counter, nullptr);
    // The counter is an object in the world and not a widget, so its position is turned into a
    // screen point for the tap. The result may be empty, which is why it is asserted before use.
    std::optional<sw::Vector2> at = game.ScreenPointOf(counter->transform().position());
    ASSERT_TRUE(at);
    game.Tap(*at);
    game.StepSeconds(3);  // the camera's flight, then the panel
    auto* cards = UIManager::Instance().GetUI<UIScratchcardPanel>();
    ASSERT_NE(cards, nullptr) << "a tap on an owned counter opens its card panel";
    ASSERT_FALSE(cards->scratchcardItems().empty());
    UIScratchcardItem* first = cards->scratchcardItems().front();
    ASSERT_TRUE(first->ProduceShown()) << "the first kind is ready to produce";

    ASSERT_TRUE(game.TapWidget(PathOf(*Find(*first, "bntProcuce"))));
    game.StepSeconds(1);
    auto* order = UIManager::Instance().GetUI<UIProductionOrder>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->count, 50);
    // Read after the panel has opened and before the order is placed, so the difference below is
    // the price of this order alone.
    const double before = DataManager::Instance().Money();
    // The path is taken as text before the first tap, because the panel may already be gone when
    // the second one is sent. For the same reason the second tap's result is not checked.
    const std::string make = PathOf(*Find(*order, "Bg/bntMake"));
    ASSERT_TRUE(game.TapWidget(make));
    game.TapWidget(make);  // a second tap as the panel goes: it places nothing more
    game.StepSeconds(1);
    // The price comes from the game's own data: six tenths of the face value for 50 cards, cut to
    // a whole number. A face price of 2 would make it 60. Paying twice would double the drop and
    // fail the check.
    const ScratchcardData& kind = *DataManager::Instance().GetScratchcardData("Scratchcard_1");
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(),
                     before - static_cast<int>(0.6f * 50 * kind.FacePrice))
        << "one order, paid once";
    auto* finish = UIManager::Instance().GetUI<UIProductionOrderAds>();
    ASSERT_NE(finish, nullptr)
        << "an order that runs at once is followed by the offer to finish it";
    auto* quantity = sw::FindWidget<sw::UiText>(finish->gameObject(), "Bg/Card/texQuantiry");
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->text(), "50") << "the offer names the order placed, not the default size";

    const PipelineRecord line(*PipelineRecord::Find(PipelineID::Pipeline_1));
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // Both must hold at the same moment: the kind is put out on the shelf and at least one
            // of its cards is counted there.
            return line.IsPut(ScratchcardID::Scratchcard_1) &&
                   line.ScratchcardCount(ScratchcardID::Scratchcard_1) > 0;
        },
        400, 0.05))
        << "the cards never reached the shelf";
}

TEST(FactoryPanelsPlay, AKindWithOneCardLeftIsOnSaleAndAnEmptyLineShowsOneGreenRollWhileFilling) {
    GameHarness game;
    // BootShop has no stock to offer, so this test writes its own save. The per-kind keys are the
    // key's name followed by the line and the kind: one card left, already put out.
    game.WriteSave([](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetInt(std::string(keys::MakeScratchcardCount.info.name) + "Pipeline_1Scratchcard_1",
                    1);
        save.SetBool(std::string(keys::GetPut.info.name) + "Pipeline_1Scratchcard_1", true);
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);
    PaperFillsItself paper;
    AutoFillBoostSlot::Instance().served = &paper;
    OpenScratchcardPanel(CounterID::Counter_1);
    game.StepSeconds(1);
    auto* cards = UIManager::Instance().GetUI<UIScratchcardPanel>();
    ASSERT_NE(cards, nullptr);
    UIScratchcardItem* row = cards->GetItem(ScratchcardID::Scratchcard_1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(Find(*row, "rtOnSale")));
    EXPECT_FALSE(row->ProduceShown()) << "a kind is ordered again only once sold out";

    // Emptied only after the game has started. The "1" read below is therefore no real roll but
    // the one shown for an empty line while the paper fills itself.
    PipelineManager_A::Instance().SetPaperCount(0, 0);
    OpenPipelinePanel(PipelineID::Pipeline_1);
    game.StepSeconds(1);
    auto* line = UIManager::Instance().GetUI<UIPipelinePanel>();
    ASSERT_NE(line, nullptr);
    line->RefreshUI();
    auto* count = sw::FindWidget<sw::UiText>(line->gameObject(), "Bg/Info/texPaperCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "1");
    EXPECT_EQ(count->color(), HexToColor("77fa4a"));
}

// The first line's panel open, and its first machine's row in it.
UIEquipmentItem* OpenFirstMachineRow(GameHarness& game) {
    // Returns null when the panel did not open, so callers assert on the row before using it.
    OpenPipelinePanel(PipelineID::Pipeline_1);
    game.StepSeconds(1);
    auto* panel = UIManager::Instance().GetUI<UIPipelinePanel>();
    return panel ? panel->GetItem(EquipmentID::Equipment_1) : nullptr;
}

TEST(FactoryPanelsPlay, HoldingUpgradeBuysExactlyTheLevelsTheMoneyPaysFor) {
    // Equipment_1 costs 10, 11 and 12 for its next three levels, then 14: 35 buys three.
    GameHarness game;
    BootShop(game, 35);
    UIEquipmentItem* row = OpenFirstMachineRow(game);
    ASSERT_NE(row, nullptr);
    // The point is fixed before the press, since the button is swapped for another one once the
    // money runs out. Press and Release then use the same spot.
    std::optional<sw::Rect> button = game.WidgetRect(PathOf(row->upgradeButton()->transform()));
    ASSERT_TRUE(button);
    const sw::Vector2 middle(button->x + button->width / 2, button->y + button->height / 2);

    game.Press(middle);
    game.StepSeconds(6);  // far longer than the money lasts
    game.Release(middle);
    // Time for a purchase still under way to finish, so the level and the money below are final.
    game.StepSeconds(2);
    const EquipmentRecord equipment(*DataManager::Instance().GetEquipmentData("Equipment_1"));
    // The machine starts at level 1 and gains three. They cost 10 + 11 + 12 = 33 of the 35, and
    // the 2 left cannot pay the next 14.
    EXPECT_EQ(equipment.GetLevel(), 4);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 2);
    EXPECT_FALSE(Shown(Find(*row, "bntUpgrade")));
    EXPECT_TRUE(Shown(Find(*row, "bntUnUpgrade")))
        << "a player who cannot pay is offered the bonus";
}

// The camera flies to the machine before an upgrade is paid for. A player who closes the panel
// while it flies must find the shop free to pan once it lands, not held still behind a panel
// that is gone.
TEST(FactoryPanelsPlay, AnUpgradeWhosePanelIsClosedInFlightLeavesTheViewFreeToPan) {
    GameHarness game;
    BootShop(game, 35);
    UIEquipmentItem* row = OpenFirstMachineRow(game);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(game.TapWidget(PathOf(row->upgradeButton()->transform())));
    // No StepSeconds stands between the two taps, so the panel is closed while the camera is still
    // on its way. A wait here would let it land first and miss the case.
    ASSERT_TRUE(game.TapWidget(
        PathOf(*Find(*UIManager::Instance().GetUI<UIPipelinePanel>(), "Bg/bntClose"))));
    game.StepSeconds(3);
    const EquipmentRecord equipment(*DataManager::Instance().GetEquipmentData("Equipment_1"));
    // The purchase still goes through without its panel: one level up from 1.
    EXPECT_EQ(equipment.GetLevel(), 2);
    ASSERT_EQ(UIManager::Instance().GetUI<UIPipelinePanel>(), nullptr);

    // Taken after the flight has ended, so that the camera's own movement is not counted as the
    // drag's.
    const sw::Vector3 before = CameraManager::Instance().transform().position();
    game.Drag({540, 1300}, {540, 900});
    game.StepSeconds(2);
    EXPECT_GT(sw::Vector3::Distance(CameraManager::Instance().transform().position(), before), 1)
        << "the drag did not pan the view";
}

TEST(FactoryPanelsPlay, TheLinePanelOffersTheNextSlotsResearchAndTheTopLevelBadge) {
    GameHarness game;
    // Level 30 is this machine's top level, which the badge checks at the end depend on. It must
    // be in the save before the panel is built.
    game.WriteSave([](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetInt(std::string(keys::Equipment.info.name) + "Equipment_2", 30);
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);
    OpenPipelinePanel(PipelineID::Pipeline_1);
    game.StepSeconds(1);
    auto* panel = UIManager::Instance().GetUI<UIPipelinePanel>();
    ASSERT_NE(panel, nullptr);
    // The first slot needs no research, so a count of 3 means research 1 and 2 done: slots 1 to 3
    // are shown and button 3 is offered. With 5 all four are done, and 0 matches no button.
    for (auto [slots, shown] : {std::pair{1, 1}, {3, 3}, {5, 0}}) {
        SCOPED_TRACE(slots);
        // All four are written in each round, zeros included, so a round does not depend on what
        // the one before left.
        for (int slot = 1; slot <= 4; ++slot)  // the line's researched queue slots
            Save::Set(keys::ResearchLv, "流水线1排队框" + std::to_string(slot),
                      slot < slots ? 1 : 0);
        // The panel is already open and learns of the changed research only through this event. No
        // frame is stepped before the checks, so it has to redraw during the call.
        EventManager::Instance().Send(EventID::RefreshResearchItemUI);
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(
                Shown(Find(*panel, ("Bg/Queue/Research/bntReseach_" + std::to_string(b)).c_str())),
                b == shown)
                << b;
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(Shown(Find(*panel, ("Bg/Queue/Slots/Slot_" + std::to_string(i)).c_str())),
                      i <= slots)
                << i;
    }
    UIEquipmentItem* top = panel->GetItem(EquipmentID::Equipment_2);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Shown(Find(*top, "bntMaxLevel")));
    // At the top level neither form of the upgrade button may remain, whatever the wallet holds,
    // nor the text of what a further level would add.
    EXPECT_FALSE(Shown(Find(*top, "bntUpgrade")));
    EXPECT_FALSE(Shown(Find(*top, "bntUnUpgrade")));
    EXPECT_FALSE(Shown(Find(*top, "texAddProductivity")));
}

TEST(FactoryPanelsPlay, HoldingSpeedUpWhilePausedChangesNothing) {
    GameHarness game;
    BootShop(game, 0);
    UIManager::Instance().OpenUI<UISpeedUp>(UILevel::Canvas);
    game.StepSeconds(0.5);
    auto* speed = UIManager::Instance().GetUI<UISpeedUp>();
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(speed->bntSpeedUp, nullptr);
    std::optional<sw::Rect> rect = game.WidgetRect(PathOf(speed->bntSpeedUp->transform()));
    ASSERT_TRUE(rect);
    const sw::Vector2 middle(rect->x + rect->width / 2, rect->y + rect->height / 2);
    // A reference to the world's own clock, so each check below reads the current scale.
    sw::Time& time = game.world().time();

    game.Press(middle);
    // The press is acted on in the frames that follow it, so each Press and Release is given a
    // moment before the scale is read.
    game.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(time.timeScale(), 5) << "held, the shop runs fast";
    game.Release(middle);
    game.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(time.timeScale(), 1);

    // Set only after the button has been seen to work at 5 and back at 1, so the zero below shows
    // the pause holding and not a press that missed.
    time.SetTimeScale(0);
    game.Press(middle);
    game.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(time.timeScale(), 0) << "a paused game stays paused";
    game.Release(middle);
    game.StepSeconds(0.2);
    // Letting go puts the scale back to 1 in a running shop. Here it must not, or the release
    // would end the pause.
    EXPECT_FLOAT_EQ(time.timeScale(), 0);
}

}  // namespace
}  // namespace Mirvane::test
