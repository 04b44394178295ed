/*
 * Puts five small JSON tables in place for a game run and offers shortcuts that build records from
 * their rows or change the save. SetUp only writes the tables; the run is started afterwards, by a
 * derived fixture or by the test body. The shortcuts go through the manager singletons, so they
 * belong after that start. The tables refer to one another by id, and the tests' expected numbers
 * are worked out from them, so a changed value has to be followed into both.
 */
#pragma once
// Six counters, a few card kinds, three food stores and their researches, with the stand-ins of
// the production tests (camera, map effects, sounds) and one for the card panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "production/ProductionFixture.h"
#include "progression/ResearchItemRecord.h"
#include "shop/CounterRecord.h"
#include "shop/FoodRecord.h"
#include "shop/ShopPanels.h"

namespace Mirvane::test {

// Each number in ScratchersTypes has its row in kShopCards: 6 and 7 here are Scratchcard_6 and
// Scratchcard_7, whose CounterID names Counter_2. Keep the two tables in step.
inline constexpr const char* kCounters = R"([
    {"ID": "Counter_1", "UnlockPrice": 0, "ScratchersTypes": [1, 2, 3]},
    {"ID": "Counter_2", "UnlockPrice": 250, "ScratchersTypes": [6, 7]},
    {"ID": "Counter_3", "UnlockPrice": 1500, "ScratchersTypes": [11]},
    {"ID": "Counter_4", "UnlockPrice": 15000, "ScratchersTypes": [16]},
    {"ID": "Counter_5", "UnlockPrice": 120000, "ScratchersTypes": [21]},
    {"ID": "Counter_6", "UnlockPrice": 1100000, "ScratchersTypes": [26]}])";

// A ResearchId of "null" is a plain string that marks a card needing no research, and the first
// card of each counter has it. The other ids must exist in kShopResearch.
inline constexpr const char* kShopCards = R"([
    {"ID": "Scratchcard_1", "CounterID": "Counter_1", "FacePrice": 5, "ResearchId": "null"},
    {"ID": "Scratchcard_2", "CounterID": "Counter_1", "FacePrice": 10,
     "ResearchId": "柜台1研究新刮刮乐1"},
    {"ID": "Scratchcard_3", "CounterID": "Counter_1", "FacePrice": 7,
     "ResearchId": "柜台1研究新刮刮乐2"},
    {"ID": "Scratchcard_6", "CounterID": "Counter_2", "FacePrice": 8, "ResearchId": "null"},
    {"ID": "Scratchcard_7", "CounterID": "Counter_2", "FacePrice": 20,
     "ResearchId": "柜台2研究新刮刮乐1"},
    {"ID": "Scratchcard_11", "CounterID": "Counter_3", "FacePrice": 12, "ResearchId": "null"},
    {"ID": "Scratchcard_16", "CounterID": "Counter_4", "FacePrice": 16, "ResearchId": "null"},
    {"ID": "Scratchcard_21", "CounterID": "Counter_5", "FacePrice": 21, "ResearchId": "null"},
    {"ID": "Scratchcard_26", "CounterID": "Counter_6", "FacePrice": 26, "ResearchId": "null"}])";

// Tests count on these figures: 80 x 1.15 = 92 for Food_2's second upgrade, and 30 levels for two
// per goods stage. Food_3's AddNum of 3 makes its share of the income easy to tell from the
// others.
inline constexpr const char* kFoods = R"([
    {"ID": "Food_1", "UnlockPrice": 0, "UpgradePrice": 20, "multipleUpgrade": 1.15,
     "DefaultNum": 1, "AddNum": 1, "MaxLevel": 30, "ResearchId": "null"},
    {"ID": "Food_2", "UnlockPrice": 400, "UpgradePrice": 80, "multipleUpgrade": 1.15,
     "DefaultNum": 0, "AddNum": 1, "MaxLevel": 30, "ResearchId": "新食品区1"},
    {"ID": "Food_3", "UnlockPrice": 2400, "UpgradePrice": 200, "multipleUpgrade": 1.15,
     "DefaultNum": 0, "AddNum": 3, "MaxLevel": 10, "ResearchId": "新食品区2"}])";

// For the two income researches Value is a percentage, 20 and 30, which tests expect as an added
// half once both are done.
inline constexpr const char* kShopResearch = R"([
    {"ID": "柜台1研究新刮刮乐1", "Duration": 10, "Value": 1},
    {"ID": "柜台1研究新刮刮乐2", "Duration": 10, "Value": 1},
    {"ID": "柜台2研究新刮刮乐1", "Duration": 10, "Value": 1},
    {"ID": "新食品区1", "Duration": 10, "Value": 1},
    {"ID": "新食品区2", "Duration": 10, "Value": 1},
    {"ID": "增加收益1", "Duration": 10, "Value": 20},
    {"ID": "增加收益2", "Duration": 10, "Value": 30}])";

inline const CounterID C1 = CounterID::Counter_1;
inline const CounterID C2 = CounterID::Counter_2;

// The card panel: what it was asked to open or show.
struct PanelStandIn final : ShopPanels {
    Journal* journal;
    // Takes the panel slot for its lifetime and empties it at the end, so only one should live at
    // a time, and the journal must outlive it. The two calls write different words, "open panel"
    // and "panel", so a test can tell opening from refreshing.
    explicit PanelStandIn(Journal& j) : journal(&j) { ShopPanelsSlot::Instance().served = this; }
    ~PanelStandIn() override { ShopPanelsSlot::Instance().served = nullptr; }
    void OpenScratchcardPanel(CounterID c) override {
        journal->push_back("open panel " + std::string(EnumName(c)));
    }
    void InitScratchcardPanel(CounterID c) override {
        journal->push_back("panel " + std::string(EnumName(c)));
    }
};

struct Shop : RulesWorld {
    // A fixture with its own SetUp has to call this one before it starts the run.
    void SetUp() override {
        data.Write("Pipeline", kPipelines);
        data.Write("Counter", kCounters);
        data.Write("Scratchcard", kShopCards);
        data.Write("Food", kFoods);
        data.Write("ResearchItem", kShopResearch);
    }

    static GameDataManager& Save() { return GameDataManager::Instance(); }
    // The id must have a row in the table. Inside the fixture this name hides the scene class,
    // which is why tests write ::Counter for the component.
    static CounterRecord Counter(CounterID c) { return CounterRecord(*CounterRecord::Find(c)); }
    static FoodRecord Food(FoodID f) { return FoodRecord(*FoodRecord::Find(f)); }
    // Sets level 1 at once, without waiting out the row's Duration.
    static void Research(std::string_view item) {
        ResearchItemRecord(*DataManager::Instance().GetResearchItemData(item)).SetLevel(1);
    }
    static int ResearchLevelOf(std::string_view item) {
        return ResearchItemRecord(*DataManager::Instance().GetResearchItemData(item)).Level();
    }
    static void Buy(std::string_view card) {
        // The key joins the prefix and the full card id, so Buy("Scratchcard_2") sets
        // "ScratchcardScratchcard_2". No money is taken.
        Save().SetBool("Scratchcard" + std::string(card), true);
    }
    static double Money() { return DataManager::Instance().Money(); }
};

}  // namespace Mirvane::test
