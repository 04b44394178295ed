// The tutorial guide in the whole game, played as a new player plays it: the only taps are on
// the strong finger (the middle of its button where it is drawn) and on the dialogue bubble.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "ads/AnalyticsLog.h"
#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "customers/NPCManager.h"
#include "factoryui/UIPipelinePanel.h"
#include "factoryui/UIProductionOrder.h"
#include "factoryui/UIProductionOrderAds.h"
#include "guide/FollowFingers.h"
#include "guide/GuideManager.h"
#include "guide/UIFinger.h"
#include "lotto/LottoStageManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "progression/GuidePointer.h"
#include "progression/ResearchItemRecord.h"
#include "support/GameHarness.h"
#include "ui/UIDialog.h"
#include "ui/UIMain.h"

namespace Mirvane::test {
namespace {

constexpr double kNewbieLimit = 15 * 60;  // game seconds

// Follows the newbie stage until its finger stands over an open Panel, and lets it settle.
template <class Panel>
Panel* FollowToFingerOver(GameHarness& game) {
    auto open = [] { return UIManager::Instance().GetUI<Panel>(); };
    if (!Follow(
            game, [&] { return open() && UIManager::Instance().GetUI<UIFinger>(); }, kNewbieLimit))
        return nullptr;
    game.StepSeconds(0.5);
    return open();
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
    EXPECT_LT(*took, kNewbieLimit);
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
    // The analytics file saw the stage start and every numbered step, in order.
    std::ifstream log(game.saveDir() / AnalyticsLog::kFileName);
    int starts = 0;
    std::vector<int> steps;
    for (std::string line; std::getline(log, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["name"] == "guide_start")
            ++starts;
        else if (event["name"] == "guide")
            steps.push_back(std::stoi(event["parameters"]["id"].get<std::string>()));
    }
    EXPECT_EQ(starts, 1);
    std::vector<int> expected(12);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(steps, expected);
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

// The lotto stage starts as counter 2 is bought, so the wallet is often short of a draw's fee;
// the stage's first draw is on the house whatever the wallet holds, and it ends. The save is a
// game left in the middle of the stage, which starts it again.
TEST(GuidePlay, TheLottoStageOpensItsDrawOnTheHouseWhateverTheWalletHolds) {
    for (const double money : {0.0, 100000.0}) {
        SCOPED_TRACE(money);
        GameHarness game;
        game.WriteSave([](GameDataManager& save) {
            for (const auto* key : {&keys::FinishGuidance, &keys::FirstCreate, &keys::LottoBegin})
                save.SetBool(std::string(key->info.name), true);
            save.SetBool(std::string(keys::GuideID.info.name) + "新手引导", true);
            save.SetInt(std::string(keys::CounterUnlockLevel.info.name), 2);
        });
        ASSERT_TRUE(game.Boot());
        game.StepSeconds(4);
        DataManager::Instance().SetMoney(money);
        ASSERT_GT(LottoStageManager::OpenPrice(), 0.0f);
        auto took = Follow(
            game, [] { return Save::Get(keys::LottoGuidance); }, 180);
        ASSERT_TRUE(took.has_value()) << "the lotto stage did not end";
        game.StepSeconds(2);  // the share's trail
        EXPECT_TRUE(LottoStageManager::Instance().IsPay()) << "the draw was opened";
        EXPECT_TRUE(LottoStageManager::Instance().IsSetOdds()) << "and its share fixed";
        EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), money) << "for nothing";
    }
}

// The research stage starts at the first sell-out and teaches on a kind still to research: a
// player may have researched the second kind from a task already, and the stage ends either way.
TEST(GuidePlay, TheResearchStageTeachesOnTheFirstKindStillToResearch) {
    struct Case {
        const char* researchedBefore;  // nullptr: nothing yet
        const char* taught;
    };
    for (const Case& c :
         {Case{nullptr, "柜台1研究新刮刮乐1"}, Case{"柜台1研究新刮刮乐1", "柜台1研究新刮刮乐2"}}) {
        SCOPED_TRACE(c.taught);
        GameHarness game;
        game.WriteSave([&c](GameDataManager& save) {
            for (const auto* key : {&keys::FinishGuidance, &keys::FirstCreate, &keys::CardSellOut})
                save.SetBool(std::string(key->info.name), true);
            save.SetBool(std::string(keys::GuideID.info.name) + "新手引导", true);
            if (c.researchedBefore)
                save.SetInt(std::string(keys::ResearchLv.info.name) + c.researchedBefore, 1);
        });
        ASSERT_TRUE(game.Boot());
        game.StepSeconds(4);
        DataManager::Instance().SetMoney(100000);  // every kind's price: all can be researched
        auto took = Follow(
            game, [] { return Save::Get(keys::ResearchGuidance); }, 180);
        ASSERT_TRUE(took.has_value()) << "the research stage did not end";
        const ResearchItemData* taught = DataManager::Instance().GetResearchItemData(c.taught);
        ASSERT_NE(taught, nullptr);
        const ResearchItemRecord research(*taught);
        EXPECT_TRUE(research.InBuilding() || research.IsUnlocked()) << "its research started";
        game.StepSeconds(1);
        EXPECT_FALSE(GuideManager::Instance().IsInGuide());
    }
}

// Where the camera looks: it stands 17.8 back on x and z from that point.
sw::Vector3 CameraLooksAt() {
    const sw::Vector3 camera = sw::Camera::main()->transform().position();
    return {camera.x + 17.8f, 0, camera.z + 17.8f};
}

TEST(GuidePlay, ACarParkingWhileTheLinePanelIsUpLeavesTheCameraOnTheLineMakingCards) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);
    // The finger on the line panel's close button, the first card begun.
    ASSERT_TRUE(Follow(
                    game,
                    [] {
                        return Save::Get(keys::Card) &&
                               UIManager::Instance().GetUI<UIPipelinePanel>() &&
                               UIManager::Instance().GetUI<UIFinger>();
                    },
                    kNewbieLimit)
                    .has_value());
    // A car parks meanwhile: as every parking car does in this stage, it points the guide at
    // the first customer, off somewhere in the shop or gone.
    ASSERT_NE(NPCManager::Instance().GuidNpc.Get(), nullptr);
    PointGuideAtNpc();
    ASSERT_TRUE(FollowOnce(game));  // the close finger
    game.StepSeconds(1);            // the camera flies in
    sw::GameObject* line = game.world().Find("Pipeline_1");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(sw::Camera::main(), nullptr);
    // Somewhere along the line's 30 units, its middle where the line stands.
    const sw::Vector3 looks = CameraLooksAt();
    const sw::Vector3 at = line->transform().position();
    EXPECT_LT(std::hypot(looks.x - at.x, looks.z - at.z), 20)
        << "the camera looks at " << looks.x << ", " << looks.z << ", the line stands at " << at.x
        << ", " << at.z;
}

TEST(GuidePlay, TheTutorialsFreeOrderReadsFreeCostsNothingAndFinishesWithoutAnAdvertBadge) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);
    auto make = [] { return UIManager::Instance().GetUI<UIProductionOrder>(); };
    UIProductionOrder* order = FollowToFingerOver<UIProductionOrder>(game);
    ASSERT_NE(order, nullptr);
    sw::Transform* button = order->transform().Find("Bg/bntMake");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Find("texFree")->gameObject().activeInHierarchy());
    EXPECT_FALSE(button->Find("texMakePrice")->gameObject().activeInHierarchy());
    EXPECT_FALSE(button->Find("Cash")->gameObject().activeInHierarchy());
    const double money = DataManager::Instance().Money();
    ASSERT_TRUE(Follow(
                    game, [&] { return !make(); }, 60)
                    .has_value());
    EXPECT_EQ(DataManager::Instance().Money(), money);
    // Its finish-now button finishes it at once without an advert, and carries no AD badge.
    UIProductionOrderAds* finish = FollowToFingerOver<UIProductionOrderAds>(game);
    ASSERT_NE(finish, nullptr);
    sw::Transform* badge = finish->transform().Find("Bg/bntAds/Ad");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace Mirvane::test
