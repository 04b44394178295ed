// The research panels on the shipped shop, played through the real pointer on a virtual clock:
// the overview from the HUD with every topic in its state, a topic's tree with each node's
// state and the details its selection shows, the busy panel while another research runs, a
// research started for money and finished early for diamonds (once per tap, never below zero),
// and a food store unlocked through its research from the food panel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/LocalizationManager.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "foodpanel/UIFood.h"
#include "foodpanel/UIFoodItem.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "progression/ResearchItemRecord.h"
#include "progression/ResearchManager.h"
#include "progression/ResearchValues.h"
#include "researchpanels/DoResearchItemUI.h"
#include "researchpanels/ResearchItemUI.h"
#include "researchpanels/UIResearch.h"
#include "researchpanels/UIResearchBusy.h"
#include "researchpanels/UIResearchMain.h"
#include "shop/FoodRecord.h"
#include "support/GameHarness.h"

namespace Mirvane::test {
namespace {

void Write(GameDataManager& save, const auto& key, double value) {
    save.SetDouble(std::string(key.info.name), value);
}

struct Shop {
    double money = 0;
    double diamonds = 0;
    bool lottoTutorialDone = false;
    // Research items already done, and the one running since the game started.
    std::vector<std::string> researched;
    std::string running;
};

void BootWith(GameHarness& game, const Shop& shop) {
    game.WriteSave([&](GameDataManager& save) {
        save.SetBool(std::string(keys::FinishGuidance.info.name), true);
        save.SetBool(std::string(keys::FirstCreate.info.name), true);
        save.SetBool(std::string(keys::ResearchGuidance.info.name), true);
        save.SetBool(std::string(keys::UnlockResearch.info.name), true);
        save.SetBool(std::string(keys::LottoGuidance.info.name), shop.lottoTutorialDone);
        Write(save, keys::Money, shop.money);
        Write(save, keys::Diamond, shop.diamonds);
        for (const std::string& id : shop.researched)
            save.SetInt("ResearchLv" + id, 1);
        if (!shop.running.empty())
            save.SetInt("InBuilding" + shop.running, 1);
    });
    ASSERT_TRUE(game.Boot());
    game.StepSeconds(4);        // the loading panel's time
    if (!shop.running.empty())  // started just now
        ResearchItemRecord(*DataManager::Instance().GetResearchItemData(shop.running))
            .SetBuildDate(OleDateNow());
}

sw::Transform* FindDeep(sw::Transform& from, std::string_view name) {
    for (int i = 0; i < from.childCount(); ++i) {
        sw::Transform* child = from.GetChild(i);
        if (child->gameObject().name() == name)
            return child;
        if (sw::Transform* found = FindDeep(*child, name))
            return found;
    }
    return nullptr;
}

sw::Vector2 MiddleOf(const sw::Transform& widget) {
    sw::UiSystem::Instance().Layout();
    const sw::Rect r = widget.gameObject().GetComponent<sw::RectTransform>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Taps the widget at the path below `from` where the player sees it.
::testing::AssertionResult TapAt(GameHarness& game, const sw::Transform& from,
                                 const std::string& path, double after = 0.1) {
    const sw::Transform* widget = path.empty() ? &from : from.Find(path);
    if (!widget)
        return ::testing::AssertionFailure() << "no " << path;
    if (!widget->gameObject().activeInHierarchy())
        return ::testing::AssertionFailure() << path << " is hidden";
    game.Tap(MiddleOf(*widget));
    game.StepSeconds(after);
    return ::testing::AssertionSuccess();
}

bool Shown(const sw::Transform& from, const std::string& path) {
    const sw::Transform* t = from.Find(path);
    return t && t->gameObject().activeInHierarchy();
}

// The HUD's research button, as the player taps it; the slide-up takes under a second.
UIResearchMain* OpenOverview(GameHarness& game) {
    UIBase* hud = UIManager::Instance().GetUI("UIMain");
    sw::Transform* button = hud ? FindDeep(hud->transform(), "bntResearch") : nullptr;
    if (!button)
        return nullptr;
    game.Tap(MiddleOf(*button));
    game.StepSeconds(1.5);
    return UIManager::Instance().GetUI<UIResearchMain>();
}

// The topic row's research button; the topic panel pops in.
UIResearch* OpenTopic(GameHarness& game, UIResearchMain& overview, std::string_view topic) {
    DoResearchItemUI* row = overview.GetItem(topic);
    if (!row || !TapAt(game, row->transform(), "Action/btnResearch", 1.0))
        return nullptr;
    return UIManager::Instance().GetUI<UIResearch>();
}

const ResearchItemData& Item(std::string_view id) {
    return *DataManager::Instance().GetResearchItemData(id);
}

// The one state a node shows.
std::string NodeState(const ResearchItemUI& node) {
    if (Shown(node.transform(), "objUnlocked"))
        return "done";
    if (Shown(node.transform(), "objReady/objProgress"))
        return "running";
    if (Shown(node.transform(), "objReady/objTip"))
        return "ready";
    if (Shown(node.transform(), "objLock"))
        return "locked";
    return "none";
}

// The one detail group the topic panel shows, with the action button in it.
std::string Details(const UIResearch& panel) {
    std::string shown;
    for (const char* group : {"objDone", "objLock", "objDoing", "objStart"})
        if (Shown(panel.transform(), std::string("Bg/Info/") + group))
            shown += std::string(shown.empty() ? "" : " ") + group;
    for (const char* button :
         {"objDoing/btnDiamond", "objDoing/btnUnDiamond", "objStart/btnBuy", "objStart/btnUnBuy"})
        if (Shown(panel.transform(), std::string("Bg/Info/") + button))
            shown += std::string(" ") + (std::strchr(button, '/') + 1);
    return shown;
}

std::string Text(const sw::Transform& from, const std::string& path) {
    const sw::Transform* t = from.Find(path);
    const auto* text = t ? t->gameObject().GetComponent<sw::UiText>() : nullptr;
    return text ? text->text() : "<none>";
}

TEST(ResearchPanelsPlay, TheOverviewListsEveryTopicInItsState) {
    struct Case {
        bool lottoTutorialDone;
        size_t rows;
    };
    // Fourteen topics; the lotto stage's waits for its tutorial.
    for (const Case& c : {Case{false, 13}, Case{true, 14}}) {
        SCOPED_TRACE(c.lottoTutorialDone ? "lotto tutorial done" : "before the lotto tutorial");
        GameHarness game;
        BootWith(game, {.money = 100,
                        .lottoTutorialDone = c.lottoTutorialDone,
                        .researched = {"柜台1研究新刮刮乐1", "柜台1增加柜台收益1"},
                        .running = "流水线1排队框1"});
        UIResearchMain* overview = OpenOverview(game);
        ASSERT_NE(overview, nullptr);
        EXPECT_TRUE(overview->isReady);
        EXPECT_EQ(overview->items.size(), c.rows);
        EXPECT_EQ(overview->GetItem("乐透台") != nullptr, c.lottoTutorialDone);

        // The first counter is built: its progress and research button. The third is not: its
        // price and the build button, short of money, and the building named in the hint.
        const DoResearchItemUI* counter1 = overview->GetItem("柜台1");
        ASSERT_NE(counter1, nullptr);
        EXPECT_TRUE(Shown(counter1->transform(), "Action/btnResearch"));
        EXPECT_FALSE(Shown(counter1->transform(), "Action/btnBuild"));
        EXPECT_EQ(Text(counter1->transform(), "objProgress/texProgress"), "2/8");
        const DoResearchItemUI* counter3 = overview->GetItem("柜台3");
        ASSERT_NE(counter3, nullptr);
        EXPECT_TRUE(Shown(counter3->transform(), "Action/btnBuild/btnUnBuild"));
        EXPECT_FALSE(Shown(counter3->transform(), "objProgress"));
        EXPECT_NE(
            Text(counter3->transform(), "texCondition")
                .find(AsLocalization(DataManager::Instance().GetCounterData("Counter_3")->Name)),
            std::string::npos);
        // The running line research shows its time left on its topic's row.
        const DoResearchItemUI* line1 = overview->GetItem("流水线1");
        ASSERT_NE(line1, nullptr);
        EXPECT_TRUE(Shown(line1->transform(), "Action/texTime"));
        EXPECT_FALSE(Shown(counter1->transform(), "Action/texTime"));
        // Built topics come first, newest first; those waiting for a building close the list.
        EXPECT_LT(line1->transform().GetSiblingIndex(), counter1->transform().GetSiblingIndex());
        EXPECT_LT(counter1->transform().GetSiblingIndex(), counter3->transform().GetSiblingIndex());
    }
}

TEST(ResearchPanelsPlay, ATopicsTreeShowsEachNodeInItsStateAndTheDetailsThatFit) {
    GameHarness game;
    BootWith(game, {.money = 100,
                    .diamonds = 0,
                    .researched = {"柜台1研究新刮刮乐1"},
                    .running = "柜台1研究新刮刮乐2"});
    UIResearchMain* overview = OpenOverview(game);
    ASSERT_NE(overview, nullptr);
    UIResearch* topic = OpenTopic(game, *overview, "柜台1");
    ASSERT_NE(topic, nullptr);
    ASSERT_EQ(topic->items.size(), 8u);
    struct Case {
        const char* item;
        const char* state;
        const char* details;
        bool downConnector;
    };
    // The first item is done; the second runs (no diamonds to finish it); the counter income
    // (150) is ready but the purse holds 100; the order size (200) too; the third card needs
    // the second. Down connectors join an item to the one three places on.
    for (const Case& c : {
             Case{"柜台1研究新刮刮乐1", "done", "objDone", false},
             Case{"柜台1研究新刮刮乐2", "running", "objDoing btnUnDiamond", true},
             Case{"柜台1增加柜台收益1", "ready", "objStart btnUnBuy", true},
             Case{"柜台1增加制作订单数量1", "ready", "objStart btnUnBuy", true},
             Case{"柜台1研究新刮刮乐3", "locked", "objLock", true},
             Case{"柜台1增加柜台收益2", "locked", "objLock", false},
             Case{"柜台1研究新刮刮乐4", "locked", "objLock", false},
         }) {
        SCOPED_TRACE(c.item);
        ResearchItemUI* node = topic->GetItem(Item(c.item));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(NodeState(*node), c.state);
        if (Item(c.item).Index > 0) {
            EXPECT_EQ(Shown(node->transform(), "objLineDown"), c.downConnector);
        }
        ASSERT_TRUE(TapAt(game, node->transform(), ""));
        EXPECT_EQ(topic->CurSelectData, &Item(c.item));
        EXPECT_EQ(Details(*topic), c.details);
    }
    EXPECT_TRUE(Shown(topic->GetItem(Item("柜台1研究新刮刮乐1"))->transform(), "objLineTop"));

    // A locked item names its prerequisite; its button selects the prerequisite's node.
    ASSERT_TRUE(TapAt(game, topic->GetItem(Item("柜台1研究新刮刮乐3"))->transform(), ""));
    const std::string need = Text(topic->transform(), "Bg/Info/objLock/texNeed");
    EXPECT_NE(need.find(AsLocalization(Item("柜台1研究新刮刮乐2").Name)), std::string::npos)
        << need;
    EXPECT_EQ(Text(topic->transform(), "Bg/Info/texDes"), "");
    ASSERT_TRUE(TapAt(game, topic->transform(), "Bg/Info/objLock/btnUnlock"));
    EXPECT_EQ(topic->CurSelectData, &Item("柜台1研究新刮刮乐2"));
    EXPECT_EQ(Details(*topic), "objDoing btnUnDiamond");
}

TEST(ResearchPanelsPlay, StartingWhileAnotherRunsShowsTheBusyPanelAndTakesNoMoney) {
    GameHarness game;
    BootWith(game, {.money = 1000,
                    .diamonds = 0,
                    .researched = {"柜台1研究新刮刮乐1"},
                    .running = "流水线1排队框1"});
    UIResearchMain* overview = OpenOverview(game);
    ASSERT_NE(overview, nullptr);
    UIResearch* topic = OpenTopic(game, *overview, "柜台1");
    ASSERT_NE(topic, nullptr);
    ASSERT_TRUE(TapAt(game, topic->GetItem(Item("柜台1增加柜台收益1"))->transform(), ""));
    ASSERT_TRUE(TapAt(game, topic->transform(), "Bg/Info/objStart/btnBuy", 0.5));
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 1000);
    EXPECT_EQ(ResearchItemRecord(Item("柜台1增加柜台收益1")).InBuilding(), false);
    UIResearchBusy* busy = UIManager::Instance().GetUI<UIResearchBusy>();
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->Data<UIResearchBusyData>().r_data, &Item("流水线1排队框1"));
    // The line's first slot takes 60 s: the countdown runs, and one diamond finishes it, which
    // the player does not have.
    game.StepSeconds(10);
    const int left = ResearchItemRecord(Item("流水线1排队框1")).RemainingTime();
    EXPECT_LE(left, 50);
    EXPECT_EQ(Text(busy->transform(), "Bg/Ring/texTime"), "00:" + std::to_string(left));
    EXPECT_EQ(Text(busy->transform(), "Bg/btnUnFinish/texUnPrice"), "1");
    EXPECT_TRUE(Shown(busy->transform(), "Bg/btnUnFinish"));
    EXPECT_FALSE(Shown(busy->transform(), "Bg/btnFinish"));
    ASSERT_TRUE(TapAt(game, busy->transform(), "Bg/btnUnFinish"));
    EXPECT_EQ(ResearchItemRecord(Item("流水线1排队框1")).Level(), 0);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 0);
    // Short of diamonds, the diamond offer opens over the busy panel; the player declines it.
    EXPECT_NE(UIManager::Instance().GetUI("UIDIAMONDSBONUS"), nullptr);
    sw::Input::Instance().PushBack();
    game.StepSeconds(0.6);
    EXPECT_EQ(UIManager::Instance().GetUI("UIDIAMONDSBONUS"), nullptr);
    // With a diamond the finish button shows and finishes the line's research.
    DataManager::Instance().AddDiamond(1);
    game.StepSeconds(0.1);
    ASSERT_TRUE(TapAt(game, busy->transform(), "Bg/btnFinish", 1));
    EXPECT_EQ(ResearchItemRecord(Item("流水线1排队框1")).Level(), 1);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 0);
    EXPECT_EQ(UIManager::Instance().GetUI<UIResearchBusy>(), nullptr);
}

TEST(ResearchPanelsPlay, AResearchStartsForItsPriceAndFinishesEarlyForDiamondsOncePerTap) {
    GameHarness game;
    BootWith(game, {.money = 200, .diamonds = 7, .researched = {"柜台1研究新刮刮乐1"}});
    UIResearchMain* overview = OpenOverview(game);
    ASSERT_NE(overview, nullptr);
    UIResearch* topic = OpenTopic(game, *overview, "柜台1");
    ASSERT_NE(topic, nullptr);
    const ResearchItemData& income = Item("柜台1增加柜台收益1");  // 150, 300 s
    ResearchItemUI* node = topic->GetItem(income);
    ASSERT_TRUE(TapAt(game, node->transform(), ""));
    ASSERT_EQ(Details(*topic), "objStart btnBuy");
    ASSERT_TRUE(TapAt(game, topic->transform(), "Bg/Info/objStart/btnBuy"));
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 50);
    EXPECT_TRUE(ResearchItemRecord(income).InBuilding());
    EXPECT_EQ(NodeState(*node), "running");
    // 61 s on, 239 s are left: four diamonds.
    game.StepSeconds(61);
    EXPECT_EQ(Details(*topic), "objDoing btnDiamond");
    EXPECT_EQ(Text(topic->transform(), "Bg/Info/objDoing/btnDiamond/texDiamond"), "4");
    ASSERT_TRUE(TapAt(game, topic->transform(), "Bg/Info/objDoing/btnDiamond"));
    EXPECT_EQ(ResearchItemRecord(income).Level(), 1);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 3);
    EXPECT_EQ(Details(*topic), "objDone");
    EXPECT_EQ(NodeState(*node), "done");
    EXPECT_EQ(ResearchManager::Instance().GetItemCount(), 0);
    // Its topic's row counts it at once.
    game.StepSeconds(0.2);
    EXPECT_EQ(Text(overview->GetItem("柜台1")->transform(), "objProgress/texProgress"), "2/8");
    // The done item's button goes back to the shop: both panels close.
    ASSERT_TRUE(TapAt(game, topic->transform(), "Bg/Info/objDone/btnMove2", 1.5));
    EXPECT_EQ(UIManager::Instance().GetUI<UIResearch>(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetUI<UIResearchMain>(), nullptr);
}

TEST(ResearchPanelsPlay, ShortOfDiamondsTheFinishButtonSpendsNothing) {
    GameHarness game;
    BootWith(game, {.money = 0,
                    .diamonds = 3,
                    .researched = {"柜台1研究新刮刮乐1"},
                    .running = "柜台1增加柜台收益1"});
    UIResearchMain* overview = OpenOverview(game);
    ASSERT_NE(overview, nullptr);
    UIResearch* topic = OpenTopic(game, *overview, "柜台1");
    ASSERT_NE(topic, nullptr);
    ASSERT_TRUE(TapAt(game, topic->GetItem(Item("柜台1增加柜台收益1"))->transform(), ""));
    // 300 s left: five diamonds, three in the purse.
    EXPECT_EQ(Details(*topic), "objDoing btnUnDiamond");
    ASSERT_TRUE(TapAt(game, topic->transform(), "Bg/Info/objDoing/btnUnDiamond"));
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 3);
    EXPECT_EQ(ResearchItemRecord(Item("柜台1增加柜台收益1")).Level(), 0);
    // The research finishes on its own while the player watches: the details follow.
    game.StepSeconds(300);
    EXPECT_EQ(Details(*topic), "objDone");
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 3);
}

TEST(ResearchPanelsPlay, ALockedFoodStoreIsUnlockedThroughItsResearchFromTheFoodPanel) {
    GameHarness game;
    BootWith(game, {.money = 25000, .diamonds = 45, .researched = {"新食品区1", "新食品区2"}});
    UIManager::Instance().OpenUI<UIFood>(UILevel::PopUp);
    game.StepSeconds(1);
    UIFood* food = UIManager::Instance().GetUI<UIFood>();
    ASSERT_NE(food, nullptr);
    UIFoodItem* milk = food->GetItem(FoodID::Food_4);
    ASSERT_NE(milk, nullptr);
    const FoodData& milkData = *milk->f_Data;
    EXPECT_FALSE(FoodRecord(milkData).IsUnLock());
    ASSERT_TRUE(TapAt(game, milk->transform(), "bntUnlock", 1.5));
    // The overview with the food area's topic on top, the store's research selected.
    ASSERT_NE(UIManager::Instance().GetUI<UIResearchMain>(), nullptr);
    UIResearch* topic = UIManager::Instance().GetUI<UIResearch>();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->CurSelectData, &Item("新食品区3"));
    ASSERT_EQ(Details(*topic), "objStart btnBuy");
    ASSERT_TRUE(TapAt(game, topic->transform(), "Bg/Info/objStart/btnBuy"));
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 5000);
    // 2400 s: forty diamonds.
    ASSERT_EQ(Details(*topic), "objDoing btnDiamond");
    ASSERT_TRUE(TapAt(game, topic->transform(), "Bg/Info/objDoing/btnDiamond"));
    EXPECT_DOUBLE_EQ(DataManager::Instance().Diamond(), 5);
    EXPECT_TRUE(FoodRecord(milkData).IsUnLock());
}

}  // namespace
}  // namespace Mirvane::test
