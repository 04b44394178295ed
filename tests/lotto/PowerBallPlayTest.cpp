// The lotto stage played in the shipped shop on a virtual clock, through the power-ball
// panel's buttons tapped where they are drawn: pay and stop the pointer (or watch the advert
// for the fixed share), customers buy tickets for five minutes, the machine draws its balls,
// the lotto winner walks to the prize point, and collecting pays exactly the house share: what
// the panel's takings said it would, and never a panel hanging off the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/RewardedAds.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "customers/NPC.h"
#include "lotto/BallMachine.h"
#include "lotto/LottoStageManager.h"
#include "lotto/UIPowerBall.h"
#include "lotto/WindTool.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "support/GameHarness.h"

namespace Mirvane::test {
namespace {

constexpr const char* kPanel = "[Persistent]/UiRoot/PopUpLevel/UIPowerBall/Bg/";

struct AdsStandIn final : RewardedAds {
    std::vector<AdsType> shown;
    bool grant = true;
    AdsStandIn() { RewardedAdsSlot::Instance().served = this; }
    ~AdsStandIn() override {
        if (RewardedAdsSlot::Instance().served == this)
            RewardedAdsSlot::Instance().served = nullptr;
    }
    void ShowRewardAds(AdsType type, std::function<void(bool)> result) override {
        shown.push_back(type);
        if (result)
            result(grant);
    }
};

// An amount as the panel writes it: 950, 11.7K, 2.5M.
double Amount(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    switch (end && *end ? *end : ' ') {
        case 'K':
            return value * 1e3;
        case 'M':
            return value * 1e6;
        case 'B':
            return value * 1e9;
        default:
            return value;
    }
}

GameHarness::Options Seeded() {
    GameHarness::Options options;
    options.seed = 1;
    return options;
}

struct PowerBallPlay : ::testing::Test {
    GameHarness game{Seeded()};
    int officeLevel = 0;  // of the office that sets how many cars the car park takes
    int cashierLevel = 0;
    void SetUp() override {
        game.WriteSave([this](GameDataManager& save) {
            save.SetInt(std::string(keys::GetOfficeLevel.info.name) + "Office_1", officeLevel);
            save.SetInt(std::string(keys::GetOfficeLevel.info.name) + "Office_4", cashierLevel);
            // The later tutorial stages done too: the office stage, which the first lotto
            // winner starts, would otherwise cover the panel with its mask.
            for (const auto* key : {&keys::FinishGuidance, &keys::FirstCreate, &keys::LottoBegin,
                                    &keys::LottoGuidance, &keys::OfficeBegin, &keys::OfficeGuidance,
                                    &keys::ReceiveAward})
                save.SetBool(std::string(key->info.name), true);
            save.SetBool(std::string(keys::GuideID.info.name) + "办公室引导", true);
            // Counter 1's shelf stocked, so customers buy, pay, and pass the stage on the way.
            save.SetInt(
                std::string(keys::MakeScratchcardCount.info.name) + "Pipeline_1" + "Scratchcard_1",
                5000);
            save.SetBool(std::string(keys::GetPut.info.name) + "Pipeline_1" + "Scratchcard_1",
                         true);
        });
        ASSERT_TRUE(game.Boot());
        game.StepSeconds(4);  // the loading panel's time
        DataManager::Instance().SetMoney(1000);
    }
    static LottoStageManager& Stage() { return LottoStageManager::Instance(); }
    void OpenPanel() {
        ASSERT_NE(UIManager::Instance().OpenUI("UIPowerBall", UILevel::PopUp), nullptr);
        game.StepSeconds(0.5);  // slides in
    }
    ::testing::AssertionResult Tap(const std::string& below) {
        auto result = game.TapWidget(kPanel + below);
        game.StepSeconds(0.5);  // and the body's slide, if the tap starts one
        return result;
    }
    std::string Text(const std::string& below) {
        sw::Transform* found = Panel() ? Panel()->transform().Find(below) : nullptr;
        auto* text = found ? found->gameObject().GetComponent<sw::UiText>() : nullptr;
        return text ? text->text() : std::string();
    }
    static sw::GameObject* Panel() {
        UIBase* panel = UIManager::Instance().GetUI("UIPowerBall");
        return panel ? &panel->gameObject() : nullptr;
    }
    // Every widget of the open panel that is drawn lies inside the 1080x1920 screen.
    ::testing::AssertionResult FitsTheScreen() {
        sw::UiSystem::Instance().Layout();
        std::string outside;
        auto walk = [&](auto& self, sw::Transform& t, const std::string& path) -> void {
            if (!t.gameObject().activeInHierarchy())
                return;
            if (auto* rect = t.gameObject().GetComponent<sw::RectTransform>()) {
                sw::Rect r = rect->screenRect();
                // The dial's fans are narrow wedges of a disc above its centre: their upper half
                // is what is drawn.
                auto* image = t.gameObject().GetComponent<sw::UiImage>();
                if (image && image->type() == sw::ImageType::Filled &&
                    image->fillMethod() == sw::FillMethod::Radial360)
                    r.height /= 2;
                if (r.x < -0.5f || r.y < -0.5f || r.xMax() > 1080.5f || r.yMax() > 1920.5f)
                    outside += " " + path;
            }
            for (int i = 0; i < t.childCount(); ++i)
                self(self, *t.GetChild(i), path + "/" + t.GetChild(i)->gameObject().name());
        };
        if (!Panel())
            return ::testing::AssertionFailure() << "the panel is not open";
        walk(walk, Panel()->transform(), "UIPowerBall");
        if (outside.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "off the screen:" << outside;
    }
    BallMachine* Machine() {
        sw::GameObject* found = game.world().Find("BallMachine");
        return found ? found->GetComponent<BallMachine>() : nullptr;
    }
    // A lotto winner stands at the prize point, wearing the medal.
    NPC* WinnerAtPrize() {
        for (const auto& root : game.world().roots())
            for (NPC* npc : root->GetComponentsInChildren<NPC>())
                if (npc->winID == WinID::Lotto && npc->medal && npc->medal->activeSelf())
                    return npc;
        return nullptr;
    }
};

TEST_F(PowerBallPlay, APaidDrawSellsForFiveMinutesDrawsItsBallsSendsTheWinnerAndPaysTheShare) {
    OpenPanel();
    const double money = DataManager::Instance().Money();
    ASSERT_TRUE(Tap("Actions/rtOpen/bntOpen"));
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), money - LottoStageManager::OpenPrice());
    EXPECT_TRUE(Stage().IsPay());
    EXPECT_FALSE(Stage().IsLottoStageing()) << "paying opens the dial, not yet the draw";

    game.StepSeconds(0.37);  // the pointer is somewhere else on its swing
    ASSERT_TRUE(Tap("DialArea/bntGetOdds"));
    ASSERT_TRUE(Stage().IsLottoStageing()) << "stopping the pointer opens the draw";
    ASSERT_TRUE(Stage().IsSetOdds()) << "and the segment under it fixes the share at once";
    const float share = Stage().Odds();
    EXPECT_TRUE(share == 30 || share == 40 || share == 50 || share == 70) << share;
    game.StepSeconds(3);  // the trail, the burst, the dial slides away
    UIManager::Instance().CloseUI("UIPowerBall");

    BallMachine* machine = Machine();
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(machine->WindTool && machine->WindTool->working()) << "the blower runs";

    ASSERT_TRUE(game.StepUntil([] { return !Stage().IsLottoStageing(); }, 310));
    EXPECT_GT(Stage().JionCount(), 0) << "passing customers bought tickets";
    EXPECT_TRUE(Stage().CanAcceptPrize());
    ASSERT_TRUE(game.StepUntil([this] { return WinnerAtPrize() != nullptr; }, 120))
        << "the lotto winner reaches the prize point";

    const float owed = Stage().ProfitPrice();
    EXPECT_FLOAT_EQ(
        owed, share * LottoStageManager::Price() * static_cast<float>(Stage().JionCount()) / 100);
    OpenPanel();
    EventLog rewards(EventID::AddReward);
    ASSERT_TRUE(Tap("Actions/rtGetMoney/bntGetMoney"));
    ASSERT_EQ(rewards.sent.size(), 1u);
    EXPECT_EQ(rewards.sent[0][0].As<int>(), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(rewards.sent[0][1].As<double>()), owed);
    EXPECT_FALSE(Stage().IsPay());
    EXPECT_FALSE(Stage().IsSetOdds());
    EXPECT_FALSE(Stage().CanAcceptPrize());
}

TEST_F(PowerBallPlay, TheAdvertsOpenTheDrawFixSeventyPercentAndDoubleTheCollectedShare) {
    AdsStandIn ads;
    OpenPanel();
    const double money = DataManager::Instance().Money();
    ASSERT_TRUE(Tap("Actions/bntAdsOpen"));
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), money) << "the advert pays the fee";
    ASSERT_TRUE(game.TapWidget(std::string(kPanel) + "DialArea/bntAdsGetOdds"));
    game.StepSeconds(0.1);
    EXPECT_FALSE(Stage().IsSetOdds()) << "the share comes with the trail's burst";
    game.StepSeconds(1.5);
    EXPECT_TRUE(Stage().IsLottoStageing());
    EXPECT_FLOAT_EQ(Stage().Odds(), 70);
    EXPECT_EQ(ads.shown, (std::vector<AdsType>{AdsType::JL_Start, AdsType::JL_Odds}));

    for (int i = 0; i < 50; ++i)
        Stage().NpcJoinLotto();
    UIManager::Instance().CloseUI("UIPowerBall");
    ASSERT_TRUE(game.StepUntil([] { return Stage().CanAcceptPrize(); }, 320));
    OpenPanel();
    EventLog rewards(EventID::AddReward);
    ASSERT_TRUE(Tap("Actions/rtGetMoney/bntAdsGetMoney"));
    ASSERT_EQ(rewards.sent.size(), 1u);
    EXPECT_FLOAT_EQ(
        static_cast<float>(rewards.sent[0][1].As<double>()),
        2 * 0.7f * LottoStageManager::Price() * static_cast<float>(Stage().JionCount()));
    EXPECT_EQ(ads.shown.back(), AdsType::JL_PowerBall);
}

TEST_F(PowerBallPlay, ARefusedShareAdvertLeavesThePanelAndTheDrawAsTheyWere) {
    AdsStandIn ads;
    OpenPanel();
    ASSERT_TRUE(Tap("Actions/rtOpen/bntOpen"));
    ads.grant = false;
    ASSERT_TRUE(Tap("DialArea/bntAdsGetOdds"));
    game.StepSeconds(1.5);
    EXPECT_FALSE(Stage().IsLottoStageing());
    EXPECT_FALSE(Stage().IsSetOdds());
    EXPECT_TRUE(Stage().IsPay());
    ASSERT_TRUE(Tap("DialArea/bntGetOdds")) << "the pointer still swings and can be stopped";
    EXPECT_TRUE(Stage().IsSetOdds());
}

// A shop in its middle game: a car park of twenty cars and three cashiers.
struct BusyPowerBallPlay : PowerBallPlay {
    BusyPowerBallPlay() {
        officeLevel = 8;
        cashierLevel = 2;
    }
};

// The shop's pace watched for five minutes, the panel promises the house share of a draw; the
// draw sells to the customers passing by and collecting pays that promise at the share the
// pointer fixed, give or take the luck of who joins (two draws, so one unlucky run of passers
// does not decide). Every state of the panel fits the screen.
TEST_F(BusyPowerBallPlay, CollectingPaysWhatThePanelsExpectedTakingsPromised) {
    game.StepSeconds(2 * LottoPassers::kWindow);  // the shop filled up, then five minutes of it
    double promised = 0, paid = 0;
    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE(draw);
        OpenPanel();
        EXPECT_TRUE(FitsTheScreen()) << "before paying";
        const double expected = Amount(Text("Bg/Takings/Amount/texExpercted"));
        EXPECT_GT(expected, 0) << "customers were passing";
        ASSERT_TRUE(Tap("Actions/rtOpen/bntOpen"));
        EXPECT_TRUE(FitsTheScreen()) << "with the dial up";
        game.StepSeconds(0.13 * draw);  // the pointer stopped elsewhere on its swing
        ASSERT_TRUE(Tap("DialArea/bntGetOdds"));
        promised += expected * Stage().Odds() / LottoStageManager::kDefaultShare;
        game.StepSeconds(3);
        EXPECT_TRUE(FitsTheScreen()) << "while the draw runs";
        UIManager::Instance().CloseUI("UIPowerBall");

        ASSERT_TRUE(game.StepUntil([] { return Stage().CanAcceptPrize(); }, 320));
        game.StepSeconds(1);
        OpenPanel();
        EXPECT_TRUE(FitsTheScreen()) << "with the share to collect";
        const double shown = Amount(Text("Bg/Actions/rtGetMoney/Amount/texGetMoney"));
        EventLog rewards(EventID::AddReward);
        ASSERT_TRUE(Tap("Actions/rtGetMoney/bntGetMoney"));
        ASSERT_EQ(rewards.sent.size(), 1u);
        const double collected = rewards.sent[0][1].As<double>();
        EXPECT_NEAR(shown, collected, collected * 0.01 + 0.5);
        paid += collected;
        game.StepSeconds(2);
    }
    EXPECT_GT(paid, promised * 0.6) << "promised " << promised;
    EXPECT_LT(paid, promised * 1.4) << "promised " << promised;
}

}  // namespace
}  // namespace Mirvane::test
