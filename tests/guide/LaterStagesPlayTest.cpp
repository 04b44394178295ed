// The three later tutorial stages in the whole game, each met where a player meets it and
// followed finger by finger: research when a card kind first sells out, the lotto stage when
// counter 2 opens, the offices on the first prize winner at the door. A stage that comes while
// another runs waits for it; one whose moment passed while it waited is dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ads/UIHouseAd.h"
#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/LocalizationManager.h"
#include "core/NumberFormat.h"
#include "core/Save.h"
#include "core/TimeTool.h"
#include "core/UIManager.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "guide/FollowFingers.h"
#include "guide/GuideManager.h"
#include "officepanels/UIOfficeItem.h"
#include "officepanels/UIOffices.h"
#include "offline/UIOFFLINEINCOME.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiText.h"
#include "progression/GuidePointer.h"
#include "progression/OfficeRecord.h"
#include "shop/CounterRecord.h"

namespace Mirvane::test {
namespace {

constexpr double kStageLimit = 5 * 60;  // game seconds

// A shop past its first tutorial, with the money a player has by then.
void BootPastTheNewbieStage(GameHarness& game, bool soldOut) {
    game.WriteSave([soldOut](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
        save.SetBool(std::string(keys::CardSellOut.info.name), soldOut);
        save.SetString(std::string(keys::Money.info.name), "50000");
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);  // the loading panel's time
}

// The world opens counter 2 as the player's purchase does.
void OpenCounter2() {
    const CounterData* counter = CounterRecord::Find(CounterID::Counter_2);
    ASSERT_NE(counter, nullptr);
    CounterRecord(*counter).UnLock();
    ASSERT_TRUE(Save::Get(keys::LottoBegin));
}

// A prize winner reaches the door as the door task marks it: the key, and the guide's
// pointer on that customer.
void WinnerAtTheDoor() {
    NPC* winner = NPCManager::Instance().CreateNpc(1, 0);
    ASSERT_NE(winner, nullptr);
    DataManager::Instance().AddPrestige(1);  // what the prize brought
    Save::Set(keys::OfficeBegin, true);
    PointGuideAt(&winner->gameObject());
}

// The office stage ended with the first office bought, not only marked as seen.
bool FirstOfficeLevelled() {
    const OfficeData* first = OfficeRecord::Find(OfficeID::Office_1);
    return Save::Get(keys::OfficeGuidance) && first && OfficeRecord(*first).GetLevel() >= 1;
}

bool Cleared(GuideID id) {
    return Save::Get(keys::GuideID, GuideName(id));
}

struct LaterStage {
    const char* name;
    bool soldOut;                // in the save
    std::function<void()> meet;  // what the world does after start-up, if anything
    GuideID stage;
    bool (*marker)();  // the key the stage's tree sets
};

TEST(LaterStagesPlay, EachStageStartsWhenItsMomentComesAndEndsByFollowingTheFingers) {
    const LaterStage stages[] = {
        {"research", true, [] {}, GuideID::研究引导,
         [] { return Save::Get(keys::ResearchGuidance); }},
        // Short of a card kind's price, its row shows the locked button instead.
        {"research, a nearly empty wallet", true, [] { DataManager::Instance().SetMoney(20); },
         GuideID::研究引导, [] { return Save::Get(keys::ResearchGuidance); }},
        // A player who followed the tasks has studied and bought the second kind already: the
        // stage teaches research on the next kind still locked.
        {"research, the second kind already studied", true,
         [] {
             Save::Set(keys::ResearchLv, "柜台1研究新刮刮乐1", 1);
             Save::Set(keys::Scratchcard, "Scratchcard_2", true);
         },
         GuideID::研究引导, [] { return Save::Get(keys::ResearchGuidance); }},
        {"lotto", false, OpenCounter2, GuideID::乐透台引导,
         [] { return Save::Get(keys::LottoGuidance); }},
        // The first draw is on the house: a wallet short of the fee does not stop the stage.
        {"lotto, an empty wallet", false,
         [] {
             OpenCounter2();
             DataManager::Instance().SetMoney(0);
         },
         GuideID::乐透台引导, [] { return Save::Get(keys::LottoGuidance); }},
        {"offices", false, WinnerAtTheDoor, GuideID::办公室引导, FirstOfficeLevelled},
        // The first level is the stage's gift: a wallet without the diamonds still buys it.
        {"offices, no diamonds", false,
         [] {
             WinnerAtTheDoor();
             DataManager::Instance().SetDiamond(0);
         },
         GuideID::办公室引导, FirstOfficeLevelled},
    };
    for (const LaterStage& s : stages) {
        SCOPED_TRACE(s.name);
        GameHarness game;
        BootPastTheNewbieStage(game, s.soldOut);
        EXPECT_EQ(GuideManager::Instance().IsInGuide(), s.soldOut);
        s.meet();
        game.StepSeconds(0.5);
        ASSERT_TRUE(GuideManager::Instance().IsInGuide());
        EXPECT_NE(UIManager::Instance().GetUI<UIGuideMask>(), nullptr);
        auto took = Follow(
            game, [&] { return Cleared(s.stage); }, kStageLimit);
        ASSERT_TRUE(took.has_value()) << "the stage did not end";
        EXPECT_TRUE(s.marker());
        game.StepSeconds(1);
        EXPECT_FALSE(GuideManager::Instance().IsInGuide());
        EXPECT_EQ(UIManager::Instance().GetUI<UIGuideMask>(), nullptr);
        EXPECT_TRUE(GuideManager::Instance().queue().empty());
    }
}

TEST(LaterStagesPlay, QuittingInTheMiddleOfTheLottoStageMeetsItAgainAtTheNextStart) {
    GameHarness game;
    BootPastTheNewbieStage(game, false);
    OpenCounter2();
    game.StepSeconds(0.5);
    ASSERT_TRUE(GuideManager::Instance().IsInGuide());
    ASSERT_TRUE(game.Restart());  // start-up clears "LottoBegin": the stage is not done
    game.StepSeconds(4);
    EXPECT_TRUE(GuideManager::Instance().IsInGuide());
    ASSERT_TRUE(Follow(
        game, [] { return Cleared(GuideID::乐透台引导); }, kStageLimit));
    // Built by the stage, the lotto stage stands at the next start.
    ASSERT_TRUE(game.Restart());
    game.StepSeconds(4);
    EXPECT_TRUE(Save::Get(keys::LottoBegin));
    EXPECT_FALSE(GuideManager::Instance().IsInGuide());
}

TEST(LaterStagesPlay, TheLottoStageComingDuringResearchStartsRightAfterIt) {
    GameHarness game;
    BootPastTheNewbieStage(game, true);
    ASSERT_TRUE(GuideManager::Instance().IsInGuide());
    OpenCounter2();
    game.StepSeconds(0.5);
    GuideManager& guide = GuideManager::Instance();
    ASSERT_EQ(guide.queue().size(), 2u);
    EXPECT_EQ(guide.queue().front(), GuideID::研究引导);
    ASSERT_TRUE(Follow(
        game, [] { return Cleared(GuideID::研究引导); }, kStageLimit));
    EXPECT_FALSE(Save::Get(keys::LottoGuidance));
    game.StepSeconds(0.5);
    EXPECT_TRUE(guide.IsInGuide());
    ASSERT_EQ(guide.queue().size(), 1u);
    EXPECT_EQ(guide.queue().front(), GuideID::乐透台引导);
    EXPECT_TRUE(Follow(
        game, [] { return Cleared(GuideID::乐透台引导); }, kStageLimit));
}

TEST(LaterStagesPlay, AStageWhoseMomentPassedWhileItWaitedIsDropped) {
    GameHarness game;
    BootPastTheNewbieStage(game, true);
    OpenCounter2();
    game.StepSeconds(0.5);
    ASSERT_EQ(GuideManager::Instance().queue().size(), 2u);
    Save::Set(keys::LottoGuidance, true);  // its marker is set already: its moment is gone
    ASSERT_TRUE(Follow(
        game, [] { return Cleared(GuideID::研究引导); }, kStageLimit));
    game.StepSeconds(1);
    EXPECT_FALSE(GuideManager::Instance().IsInGuide());
    EXPECT_TRUE(GuideManager::Instance().queue().empty());
    EXPECT_FALSE(Cleared(GuideID::乐透台引导));
    // Its moment comes again: it is queued and runs.
    Save::Set(keys::LottoGuidance, false);
    game.StepSeconds(0.5);
    EXPECT_TRUE(GuideManager::Instance().IsInGuide());
    EXPECT_TRUE(Follow(
        game, [] { return Cleared(GuideID::乐透台引导); }, kStageLimit));
}

// A card kind sells out while the player watches an advert: the research stage waits until the
// advert is closed, so the advert's own button still takes the tap that collects its reward.
TEST(LaterStagesPlay, AStageMetWhileAnAdvertPlaysStartsOnceItIsClosed) {
    GameHarness game;
    BootPastTheNewbieStage(game, false);
    const std::string freeCash =
        "[Persistent]/UiRoot/CommonLevel/UIMain/Bg/rtGuideFinish/RightOffers/bntFreeNote";
    ASSERT_TRUE(game.StepUntil([&] { return game.WidgetRect(freeCash).has_value(); }, 120));
    game.StepSeconds(2);  // slid into view
    ASSERT_TRUE(game.TapWidget(freeCash));
    game.StepSeconds(0.5);
    ASSERT_TRUE(game.TapWidget("[Persistent]/UiRoot/PopUpLevel/UIFREECASH/Bg/bntAdsGet"));
    game.StepSeconds(0.5);
    ASSERT_NE(UIManager::Instance().GetUI<UIHouseAd>(), nullptr);

    Save::Set(keys::CardSellOut, true);
    ASSERT_TRUE(game.StepUntil(
        [] {
            UIHouseAd* ad = UIManager::Instance().GetUI<UIHouseAd>();
            return ad && ad->finished();
        },
        20));
    game.StepSeconds(0.5);  // the close button pops in
    EXPECT_FALSE(GuideManager::Instance().IsInGuide());
    EXPECT_EQ(UIManager::Instance().GetUI<UIGuideMask>(), nullptr);
    const double before = DataManager::Instance().Money();
    ASSERT_TRUE(game.TapWidget("[Persistent]/UiRoot/CanvasLevel/UIHouseAd/btnClose"));
    game.StepSeconds(3);
    EXPECT_GT(DataManager::Instance().Money(), before);
    EXPECT_EQ(UIManager::Instance().GetUI<UIHouseAd>(), nullptr);
    ASSERT_TRUE(GuideManager::Instance().IsInGuide());
    EXPECT_TRUE(Follow(
        game, [] { return Cleared(GuideID::研究引导); }, kStageLimit));
}

// Back after a night with a stage still to meet: the welcome-back panel is not swept away by
// the stage (the night's income with it), its Collect button takes the tap, and the stage
// starts once it is closed.
TEST(LaterStagesPlay, AStageMetAtStartUpWaitsForTheWelcomeBackPanel) {
    GameHarness game;
    const double now = TimeTool::LocalSeconds(game.wallClock().Now());
    game.WriteSave([now](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
        save.SetBool(std::string(keys::CardSellOut.info.name), true);
        save.SetDouble("GetOfflineTime", now - 2 * 3600 - 100);
    });
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil(
        [] { return UIManager::Instance().GetUI<UIOFFLINEINCOME>() != nullptr; }, 5));
    game.StepSeconds(1);
    ASSERT_NE(UIManager::Instance().GetUI<UIOFFLINEINCOME>(), nullptr);
    EXPECT_FALSE(GuideManager::Instance().IsInGuide());
    const double paid = UIManager::Instance().GetUI<UIOFFLINEINCOME>()->price;
    const double before = DataManager::Instance().Money();
    ASSERT_TRUE(game.TapWidget("[Persistent]/UiRoot/PopUpLevel/UIOFFLINEINCOME/Bg/bntCollect"));
    game.StepSeconds(3);
    EXPECT_NEAR(DataManager::Instance().Money(), before + paid, 1e-6);
    ASSERT_TRUE(GuideManager::Instance().IsInGuide());
    EXPECT_TRUE(Follow(
        game, [] { return Cleared(GuideID::研究引导); }, kStageLimit));
}

}  // namespace
}  // namespace Mirvane::test

namespace Mirvane::test {
namespace {

// What the first office row's upgrade button reads, or nothing while it is not shown.
std::string FirstOfficePrice() {
    auto* panel = UIManager::Instance().GetUI<UIOffices>();
    if (!panel || panel->items.empty())
        return {};
    sw::Transform* button = panel->items.front()->transform().Find("bntUpgrade");
    if (!button || !button->gameObject().activeInHierarchy())
        return {};
    auto* text = sw::FindWidget<sw::UiText>(button->gameObject(), "texPrice");
    return text ? text->text() : std::string();
}

// The office stage's level is free and its button says so; once the stage is over the same
// button shows the diamonds the next press takes, and takes exactly those.
TEST(LaterStagesPlay, TheOfficeButtonShowsWhatItsPressCosts) {
    GameHarness game;
    BootPastTheNewbieStage(game, false);
    DataManager::Instance().SetDiamond(3);  // short of the first level's price
    WinnerAtTheDoor();
    ASSERT_TRUE(Follow(
        game, [] { return UIManager::Instance().GetUI<UIFinger>() && !FirstOfficePrice().empty(); },
        kStageLimit));
    EXPECT_EQ(FirstOfficePrice(), LocalizationManager::Instance().GetValue("UI_Free"));
    ASSERT_TRUE(Follow(
        game, [] { return Cleared(GuideID::办公室引导); }, kStageLimit));
    EXPECT_TRUE(FirstOfficeLevelled());

    DataManager::Instance().SetDiamond(20);
    UIManager::Instance().CloseAllTopUI();  // then the offices are opened again, as on the map
    game.StepSeconds(1);
    UIManager::Instance().OpenUI<UIOffices>(UILevel::PopUp);
    game.StepSeconds(1);
    const std::string price = FirstOfficePrice();
    const OfficeRecord first(*OfficeRecord::Find(OfficeID::Office_1));
    ASSERT_EQ(price, NumberFormat::float2String(first.UpgradeDiamond()));
    const int level = first.GetLevel();
    auto* panel = UIManager::Instance().GetUI<UIOffices>();
    ASSERT_NE(panel, nullptr);
    game.Tap(MiddleOf(*panel->items.front()->transform().Find("bntUpgrade")));
    game.StepSeconds(0.2);
    EXPECT_EQ(first.GetLevel(), level + 1);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 20 - std::stod(price));
}

}  // namespace
}  // namespace Mirvane::test
