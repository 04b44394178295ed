// The map's building half and the unlock rules in the real shop: which buildings float a price
// button, which taps open what, and the scenery that follows progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/GameStartupSteps.h"
#include "core/AtlasManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/NumberFormat.h"
#include "core/Save.h"
#include "map/MapBuildings.h"
#include "map/PanelJournal.h"
#include "map/UnLockManager.h"
#include "map/UnlockWorldUI.h"
#include "platform/framework/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shop/Counter.h"
#include "support/GameRun.h"
#include "world/CameraMoves.h"
#include "world/LayerBase.h"
#include "world/MainScene.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

using test::Journal;

// The panels and the camera the interface will serve: every panel opened and every camera
// move, in order.
struct PanelsStandIn final : test::PanelJournal, CameraMoves {
    explicit PanelsStandIn(Journal& j) : PanelJournal(j) {
        CameraMovesSlot::Instance().served = this;
    }
    void Move2Pos(LayerID layer, int index, std::function<void()> onReach) override {
        Note("camera " + std::string(EnumName(layer)), std::to_string(index));
        if (onReach)
            onReach();
    }
};

class MapRules : public ::testing::Test {
protected:
    void SetUp() override {
        sw::Resources::SetDataDir(test::ShippedAssets());
        run_ = std::make_unique<test::GameRun>(
            store_, std::make_shared<sw::VirtualWallClock>(test::LocalTime(2024, 3, 5, 9, 30, 0)));
        GameStartupSteps::Serve();  // Launcher makes the game's managers, as at start-up
        ASSERT_TRUE(DataManager::Instance().loaded());
        // The price buttons take their pictures from the atlases the build generated.
        sw::Resources::AddSearchDir(test::GeneratedAssets());
        AtlasManager::Instance().LoadAll();
    }
    void TearDown() override { sw::Resources::ClearSearchDirs(); }
    // Progress is written before the shop is built, as a saved game would be.
    void Open() {
        ASSERT_NE(LoadMainScene(), nullptr);
        GameManager::Instance().Launcher();
        map_ = &MapManager::Instance();
        buildings_ = &MapBuildings::Instance();
        unlock_ = &UnLockManager::Instance();
    }
    static void Save(std::string_view key, int value) {
        GameDataManager::Instance().SetInt(std::string(key), value);
    }
    static void PastTutorial() {
        Save(keys::FinishGuidance.info.name, 1);
        Save(keys::FirstCreate.info.name, 1);
    }
    LayerBase& Area(const std::string& name) {
        LayerBase* layer = map_->GetLayer(name);
        EXPECT_NE(layer, nullptr) << name;
        return *layer;
    }
    bool HasButton(const std::string& name) { return unlock_->ButtonOf(Area(name)) != nullptr; }
    // Whether the button's picture is that main-atlas sprite: its rectangle is the sprite's.
    static bool Shows(const sw::UiImage& image, std::string_view sprite) {
        Sprite s = AtlasManager::Instance().LoadSprite(AtlasType::MainUIAtlas, sprite);
        const sw::SpriteRect& r = image.sprite().rect;
        return s && image.sprite() && r.x == s.rect->x && r.y == s.rect->y && r.w == s.rect->w &&
               r.h == s.rect->h;
    }
    void Tap(const std::string& name) {
        LayerBase& layer = Area(name);
        if (unlock_->CanClickPos(layer))
            MoveCameraToBuilding(layer.layerID, static_cast<int>(layer.numberID) - 1,
                                 [&] { unlock_->ClickPos(layer); });
    }

    std::shared_ptr<MemorySaveBackend> store_ = std::make_shared<MemorySaveBackend>();
    std::unique_ptr<test::GameRun> run_;
    MapManager* map_ = nullptr;
    MapBuildings* buildings_ = nullptr;
    UnLockManager* unlock_ = nullptr;
    Journal journal_;
};

TEST_F(MapRules, PriceButtonsFloatOverTheNextCounterAndLineOnly) {
    PastTutorial();
    Save("CounterUnlockLevel", 2);
    Open();
    struct Case {
        const char* area;
        bool button;
    };
    // Two counters and one line bought: counter 3 and line 2 are next.
    const Case cases[] = {{"Counter_1", false},  {"Counter_2", false},  {"Counter_3", true},
                          {"Counter_4", false},  {"Pipeline_1", false}, {"Pipeline_2", true},
                          {"Pipeline_3", false}, {"Food_1", false},     {"Office", false}};
    for (const Case& c : cases)
        EXPECT_EQ(HasButton(c.area), c.button) << c.area;
}

TEST_F(MapRules, DuringTheFirstTutorialOnlyTheFirstBuildingsCarryButtons) {
    // A fresh game: counter 1 and line 1 are owned... except the very first line.
    Save("CounterUnlockLevel", 1);
    Open();
    EXPECT_FALSE(HasButton("Counter_2")) << "next, but the tutorial hides it";
    EXPECT_FALSE(HasButton("Pipeline_2"));
    // When the tutorial ends the next buildings get their buttons.
    Save(keys::FinishGuidance.info.name, 1);
    EventManager::Instance().Send(EventID::FinishGuidance);
    EXPECT_TRUE(HasButton("Counter_2"));
    EXPECT_TRUE(HasButton("Pipeline_2"));
}

TEST_F(MapRules, AnAreaWithAChildOfItsOwnNeverGetsAButton) {
    PastTutorial();
    ASSERT_NE(LoadMainScene(), nullptr);
    // Something of the scene's own already stands on counter 2's area.
    MapManager& map = MapManager::Instance();
    LayerBase* counter2 = map.GetLayer("Counter_2");
    ASSERT_NE(counter2, nullptr);
    run_->world().CreateGameObject("Sign", &counter2->transform());
    GameManager::Instance().Launcher();
    map_ = &map;
    unlock_ = &UnLockManager::Instance();
    EXPECT_FALSE(HasButton("Counter_2"));
    EXPECT_EQ(counter2->transform().childCount(), 1);
}

TEST_F(MapRules, ButtonsFollowPurchasesAndTheMoney) {
    PastTutorial();
    Open();
    UnlockWorldUI* button = unlock_->ButtonOf(Area("Counter_2"));
    ASSERT_NE(button, nullptr);
    const int price = button->data.UnlockPrice();
    ASSERT_GT(price, 0);
    // The price sits on the button in the game's numbers, over a world canvas that takes taps.
    ASSERT_NE(button->texPrice, nullptr);
    ASSERT_NE(button->imgUnlocked, nullptr);
    ASSERT_NE(button->canvas, nullptr);
    EXPECT_EQ(button->canvas->mode(), sw::CanvasMode::World);
    EXPECT_EQ(button->texPrice->text(), NumberFormat::Num2String(price));
    DataManager::Instance().SetMoney(price - 1);
    EventManager::Instance().Send(EventID::RefreshDataUI);
    EXPECT_FALSE(button->enoughMoney);
    EXPECT_TRUE(Shows(*button->imgUnlocked, UnlockWorldUI::unEnoughSprite));
    // Unaffordable: the tap offers the bonus panel and spends nothing.
    button->UnlockDevice();
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), price - 1);
    EXPECT_TRUE(HasButton("Counter_2"));
    // Money past the price turns the same button green.
    DataManager::Instance().SetMoney(price + 50);
    EventManager::Instance().Send(EventID::RefreshDataUI);
    EXPECT_EQ(unlock_->ButtonOf(Area("Counter_2")), button);
    EXPECT_TRUE(button->enoughMoney);
    EXPECT_TRUE(Shows(*button->imgUnlocked, UnlockWorldUI::enoughSprite));
    EXPECT_FALSE(Shows(*button->imgUnlocked, UnlockWorldUI::unEnoughSprite));
    // Buying moves the button on to the next counter.
    button->UnlockDevice();
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 50);
    EXPECT_FALSE(HasButton("Counter_2"));
    // Counter 3 is next in order, but counters may not outrun the lines: its purchase refuses.
    UnlockWorldUI* next = unlock_->ButtonOf(Area("Counter_3"));
    ASSERT_NE(next, nullptr);
    DataManager::Instance().SetMoney(1e9);
    next->UnlockDevice();
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 1e9);
    EXPECT_EQ(GameDataManager::Instance().GetInt("CounterUnlockLevel", 1), 2);
}

TEST_F(MapRules, TapsOpenTheBuildingsPanelOnceTheCameraIsThere) {
    PastTutorial();
    Save("CounterUnlockLevel", 2);
    Open();
    PanelsStandIn panels(journal_);
    struct Case {
        const char* area;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"Counter_1", {"camera 架子区 0", "card panel Counter_1"}},
        {"Counter_3", {"camera 架子区 2"}},  // next to buy: its price button does that
        {"Counter_4", {}},                   // not next: the tap is ignored
        {"Pipeline_1", {"camera 流水线区 0", "line panel Pipeline_1"}},
        {"Pipeline_3", {}},
        {"Office", {"camera 办公室 0", "offices panel"}},
        {"LottoStage", {"camera 乐透台 0"}},  // its panel waits for the lotto tutorial
        {"CashierDesk_1", {}},
    };
    for (const Case& c : cases) {
        journal_.clear();
        Tap(c.area);
        EXPECT_EQ(journal_, c.journal) << c.area;
    }
    Save(keys::LottoGuidance.info.name, 1);
    journal_.clear();
    Tap("LottoStage");
    EXPECT_EQ(journal_, (Journal{"camera 乐透台 0", "power ball panel"}));
}

TEST_F(MapRules, DuringTheTutorialOnlyTheFirstCashierDeskIsOpen) {
    Save("GetOfficeLevelOffice_4", 2);  // three desks once the tutorial is over
    Open();
    buildings_->LateInit();
    ASSERT_GE(map_->cashier.size(), 3u);
    EXPECT_TRUE(map_->cashier[0]->activeSelf());
    for (size_t i = 1; i < map_->cashier.size(); ++i)
        EXPECT_FALSE(map_->cashier[i]->activeSelf()) << i;
    Save(keys::FinishGuidance.info.name, 1);
    buildings_->CashierInit();
    for (size_t i = 0; i < map_->cashier.size(); ++i)
        EXPECT_EQ(map_->cashier[i]->activeSelf(), i < 3) << i;
}

TEST_F(MapRules, BuyingACounterSetsEveryCounterUpAgain) {
    PastTutorial();
    Save("CounterUnlockLevel", 2);
    Save("PipelineUnlockLevel", 3);
    Open();
    ::Counter* third = buildings_->GetCounter(CounterID::Counter_3);
    ::Counter* fourth = buildings_->GetCounter(CounterID::Counter_4);
    ASSERT_NE(third, nullptr);
    ASSERT_NE(fourth, nullptr);
    ASSERT_NE(third->box, nullptr);
    EXPECT_TRUE(third->box->activeSelf());
    EXPECT_FALSE(fourth->box->activeSelf());
    DataManager::Instance().SetMoney(1e9);
    unlock_->ButtonOf(Area("Counter_3"))->UnlockDevice();
    // Counter 3 pops in once; counter 4 is now the one to buy.
    EXPECT_TRUE(third->counter->activeSelf());
    EXPECT_FLOAT_EQ(third->counter->transform().localScale().y, 0) << "growing out of the floor";
    EXPECT_FALSE(third->box->activeSelf());
    EXPECT_TRUE(fourth->box->activeSelf());
    EXPECT_TRUE(HasButton("Counter_4"));
    run_->StepSeconds(1);
    EXPECT_FLOAT_EQ(third->counter->transform().localScale().y, 1);
}

TEST_F(MapRules, TheLineExtensionAndTheLottoStageFollowProgress) {
    PastTutorial();
    Save("PipelineUnlockLevel", 3);
    Open();
    ASSERT_NE(map_->door, nullptr);
    ASSERT_NE(map_->pipelineExtendDoor, nullptr);
    EXPECT_TRUE(map_->door->activeSelf());
    EXPECT_FALSE(map_->pipelineExtendDoor->activeSelf());
    ASSERT_NE(map_->lotto, nullptr);
    EXPECT_FALSE(map_->lotto->activeSelf()) << "no lotto before the second counter";
    EXPECT_TRUE(map_->lottoUnlock->activeSelf());
    buildings_->UnlockLotto();
    EXPECT_TRUE(map_->lotto->activeSelf());
    EXPECT_FALSE(map_->lottoUnlock->activeSelf());
}

TEST_F(MapRules, LookupsThatFindNothingAnswerNull) {
    Open();
    EXPECT_EQ(buildings_->GetCounter(CounterID::None), nullptr);
    EXPECT_EQ(buildings_->GetPipeline(PipelineID::None), nullptr);
    EXPECT_NE(buildings_->GetPipeline(PipelineID::Pipeline_6), nullptr);
}

}  // namespace
}  // namespace Mirvane
