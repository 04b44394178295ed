/*
 * Checks the loaded game tables against their enumerations and against each other, and gathers the
 * findings into one report. ValidateShippedData first makes the two managers load, turning their
 * log messages into problems, then compares rows, then runs the cross-table checks here and the
 * rule functions declared in Checker.h. They all append to the report of the same Checker, and a
 * finding does not stop the functions after it, so one run can list many. The checks read the
 * tables from the DataManager singleton, and the cashier desk count also reads the scene file.
 */
#include "validator/DataValidator.h"

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/DataManager.h"
#include "core/LocalizationManager.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "validator/Checker.h"

namespace Mirvane {
namespace {

// Scans the table from the start for an exact, case-sensitive ID match, for any record type with
// an ID field. An empty table gives false, so every reference into it is reported.
template <class Record>
bool HasRow(const std::vector<Record>& rows, const std::string& id) {
    return std::any_of(rows.begin(), rows.end(), [&](const Record& r) { return r.ID == id; });
}

bool IsResearchItem(const std::string& id) {
    return HasRow(DataManager::Instance().GetAllResearchItemData(), id);
}

// Which table a condition of this kind points into.
bool ConditionResolves(const ConditionData& c) {
    DataManager& d = DataManager::Instance();
    // The kind picks the table, so an ID that exists in another table does not count. Kinds
    // without a case, such as 4, never resolve here; CheckResearchReferences has its own way to
    // accept such buildings.
    switch (c.Type) {
        case 1:
            return HasRow(d.GetAllCounterData(), c.ID);
        case 2:
            return HasRow(d.GetAllPipelineData(), c.ID);
        case 3:
            return HasRow(d.GetAllFoodData(), c.ID);
        case 5:
            return HasRow(d.GetAllResearchItemData(), c.ID);
        default:
            return false;
    }
}

// Returns the number of distinct desks, or -1 when there is no scene text to read, which leaves a
// note rather than a problem and tells CheckOffices to skip the comparison. A scene that is not
// valid JSON gives 0, since the walk finds neither an object nor an array.
int CashierDesksInScene(ValidationReport& report) {
    auto text = sw::Resources::Exists("Scenes/Main.json")
                    ? sw::Resources::LoadText("Scenes/Main.json")
                    : std::nullopt;
    if (!text) {
        report.notes.push_back(
            "Scenes/Main.json is not there yet: the cashier desk count was not compared");
        return -1;
    }
    auto scene = nlohmann::json::parse(*text, nullptr, false);
    // Each desk has a queue whose entry point is the marker "排队_<desk>_5".
    std::set<int> desks;
    // Only the marker ending in _5 counts, so a desk's other queue points do not add to the total:
    // "排队_3_5" yields desk 3, "排队_3_4" yields nothing. The set keeps a repeated marker from
    // counting twice.
    std::regex entry("^排队_([0-9]+)_5$");
    // The type is spelled out as std::function because the lambda calls itself by name. It
    // descends into every member value and array element, so a marker is found at any depth,
    // whatever key holds it.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (auto n = node.find("name"); n != node.end() && n->is_string()) {
                std::smatch m;
                std::string name = *n;
                if (std::regex_match(name, m, entry))
                    desks.insert(std::stoi(m[1]));
            }
            for (const auto& [k, v] : node.items())
                walk(v);
        } else if (node.is_array()) {
            for (const auto& v : node)
                walk(v);
        }
    };
    walk(scene);
    return static_cast<int>(desks.size());
}

// Holds the balance rules that depend on an office's top level. A pointer lookup that finds no
// record skips its rule; a missing row is already reported by the Rows call for Office.
void CheckOffices(Checker& c) {
    DataManager& d = DataManager::Instance();
    for (const OfficeData& o : d.GetAllOfficeData()) {
        // An empty list is accepted as it is; a list that has entries needs at least MaxLevel of
        // them. With MaxLevel 5, four entries are reported and five or more pass.
        if (!o.AddPrestige.empty() && static_cast<int>(o.AddPrestige.size()) < o.MaxLevel)
            c.Problem("Office", o.ID, "AddPrestige",
                      "needs an entry for each of the " + std::to_string(o.MaxLevel) +
                          " levels below MaxLevel");
        if (o.MaxLevel <= 0)
            c.Problem("Office", o.ID, "MaxLevel", "must be at least 1");
        c.Text("Office", o, "Name", o.Name);
        c.Text("Office", o, "Des", o.Des);
    }
    // The value at the top level must stay above zero. A DeafNum of 10 with AddNum 1.5 and
    // MaxLevel 6 leaves 1 and passes; AddNum 2 with MaxLevel 5 leaves 0 and is reported.
    if (const OfficeData* checkout = d.GetOfficeData(OfficeID::Office_5);
        checkout &&
        checkout->DeafNum - checkout->AddNum * static_cast<float>(checkout->MaxLevel) <= 0)
        c.Problem("Office", checkout->ID, "AddNum", "the checkout time reaches zero by MaxLevel");
    // Here the step is added, and reaching exactly 1 is allowed: 0.25 + 0.125 * 6 = 1 passes,
    // while MaxLevel 7 gives 1.125 and is reported.
    if (const OfficeData* vip = d.GetOfficeData(OfficeID::Office_3);
        vip && vip->DeafNum + vip->AddNum * static_cast<float>(vip->MaxLevel) > 1.0f)
        c.Problem("Office", vip->ID, "AddNum", "the VIP rate passes 1 by MaxLevel");
    if (const OfficeData* cashiers = d.GetOfficeData(OfficeID::Office_4)) {
        int desks = CashierDesksInScene(c.report);
        // Level 0 already has one desk open, hence the extra one: MaxLevel 3 needs four desks in
        // the scene. A count of -1 means there was nothing to compare.
        if (desks >= 0 && cashiers->MaxLevel + 1 != desks)
            c.Problem("Office", cashiers->ID, "MaxLevel",
                      "opens " + std::to_string(cashiers->MaxLevel + 1) +
                          " cashier desks but the shop has " + std::to_string(desks));
    }
}

void CheckCards(Checker& c) {
    DataManager& d = DataManager::Instance();
    for (const CounterData& counter : d.GetAllCounterData()) {
        // Both sides are sets, so order and repeats in ScratchersTypes do not matter, but a kind
        // missing from the list and a kind listed without a card are both caught. The kind is the
        // number after the underscore, 7 for "Scratchcard_7".
        std::set<int> listed(counter.ScratchersTypes.begin(), counter.ScratchersTypes.end()), sold;
        for (const ScratchcardData& card : d.GetAllScratchcardData())
            if (card.CounterID == counter.ID)
                sold.insert(std::stoi(card.ID.substr(card.ID.find('_') + 1)));
        if (listed != sold)
            c.Problem("Counter", counter.ID, "ScratchersTypes",
                      "must list exactly the card kinds sold here");
        c.Text("Counter", counter, "Name", counter.Name);
    }
    for (const ScratchcardData& card : d.GetAllScratchcardData()) {
        if (!TryParseEnum<CounterID>(card.CounterID) || card.CounterID == "None") {
            c.Problem("Scratchcard", card.ID, "CounterID",
                      "\"" + card.CounterID + "\" is not a counter");
            // The research prefix below is built from the counter's number, so it would mean
            // nothing for an unknown counter. The card's price, odds and name are checked only
            // once its CounterID is valid.
            continue;
        }
        // A counter ID ending in "_2" gives "柜台2研究新刮刮乐". Because text follows the number, the
        // prefix for counter 1 cannot match an item of counter 10.
        std::string prefix =
            "柜台" + card.CounterID.substr(card.CounterID.find('_') + 1) + "研究新刮刮乐";
        // The item must both start with this counter's prefix and exist in the ResearchItem table;
        // an existing item of another counter is refused.
        bool ownResearch = card.ResearchId.rfind(prefix, 0) == 0 && IsResearchItem(card.ResearchId);
        bool free = card.ID == "Scratchcard_1" && card.ResearchId == "null";
        if (!ownResearch && !free)
            c.Problem("Scratchcard", card.ID, "ResearchId",
                      "must be one of its counter's " + prefix + "1..4 items" +
                          (card.ID == "Scratchcard_1" ? " or \"null\"" : ""));
        if (card.FacePrice <= 0)
            c.Problem("Scratchcard", card.ID, "FacePrice", "must be positive");
        if (card.Odds <= 0 || card.Odds > 1)
            c.Problem("Scratchcard", card.ID, "Odds", "must be in (0, 1]");
        c.Text("Scratchcard", card, "Name", card.Name);
    }
}

void CheckResearchReferences(Checker& c) {
    DataManager& d = DataManager::Instance();
    // The literal string "null" means that no research item is needed. The topic check below makes
    // no such exception, so counters and lines must name a real topic.
    auto researchField = [&](std::string_view table, const std::string& row,
                             const std::string& value) {
        if (value != "null" && !IsResearchItem(value))
            c.Problem(table, row, "ResearchId", "\"" + value + "\" is not a research item");
    };
    // Counters and lines open a research topic (the panel's building); food stores name the item
    // that unlocks them.
    auto topicField = [&](std::string_view table, const std::string& row,
                          const std::string& value) {
        if (!HasRow(d.GetAllResearchUIData(), value))
            c.Problem(table, row, "ResearchId", "\"" + value + "\" is not a research topic");
    };
    for (const auto& r : d.GetAllCounterData())
        topicField("Counter", r.ID, r.ResearchId);
    for (const auto& r : d.GetAllPipelineData())
        topicField("Pipeline", r.ID, r.ResearchId);
    for (const auto& r : d.GetAllFoodData())
        researchField("Food", r.ID, r.ResearchId);
    for (const auto& e : d.GetAllEquipmentData())
        if (!TryParseEnum<PipelineID>(e.PipelineID) || e.PipelineID == "None")
            c.Problem("Equipment", e.ID, "PipelineID",
                      "\"" + e.PipelineID + "\" is not a production line");
    for (const auto& item : d.GetAllResearchItemData()) {
        for (size_t i = 0; i < item.Condition.size(); ++i)
            if (!ConditionResolves(item.Condition[i]))
                c.Problem("ResearchItem", item.ID, "Condition[" + std::to_string(i) + "]",
                          "type " + std::to_string(item.Condition[i].Type) + " has no record \"" +
                              item.Condition[i].ID + "\"");
        // The lotto stage and the food area are buildings without a record of their own: their
        // items name the research topic instead.
        bool topicBuilding = item.BuildingID.Type != 1 && item.BuildingID.Type != 2 &&
                             item.BuildingID.Type != 3 && item.BuildingID.Type != 5 &&
                             HasRow(d.GetAllResearchUIData(), item.BuildingID.ID);
        // Kinds 1, 2, 3 and 5 must be found in their own tables, even if the ID happens to be a
        // topic's. Any other kind passes only when its ID is in the ResearchUI table.
        if (!topicBuilding && !ConditionResolves(item.BuildingID))
            c.Problem("ResearchItem", item.ID, "BuildingID",
                      "type " + std::to_string(item.BuildingID.Type) + " has no record \"" +
                          item.BuildingID.ID + "\"");
        c.Text("ResearchItem", item, "Name", item.Name);
        c.Text("ResearchItem", item, "Des", item.Des);
    }
    // An area item that does not exist is passed over here, as its absence is a matter for the row
    // check.
    for (int n = 1; n <= 6; ++n) {
        const ResearchItemData* food = d.GetResearchItemData("新食品区" + std::to_string(n));
        if (food && food->Value == 0)
            c.Problem("ResearchItem", food->ID, "Value", "must not be zero");
    }
    for (const auto& topic : d.GetAllResearchUIData()) {
        int type = topic.UnlockID;
        // UnlockID uses the same numbering as ConditionResolves: 2 requires Conditions to have
        // Type 2 and an ID in the Pipeline table. For an UnlockID outside 1 to 3, Conditions is
        // not looked at.
        if (type >= 1 && type <= 3 &&
            (topic.Conditions.Type != type || !ConditionResolves(topic.Conditions)))
            c.Problem("ResearchUI", topic.ID, "Conditions",
                      "must name a building of its UnlockID kind");
        if (d.GetResearchItemDatasByID(topic.StudyID).empty())
            c.Problem("ResearchUI", topic.ID, "StudyID", "no research item has this StudyID");
        c.Text("ResearchUI", topic, "Name", topic.Name);
        c.Text("ResearchUI", topic, "Des", topic.Des);
    }
    for (const auto& r : d.GetAllResearchData()) {
        c.Text("Research", r, "Name", r.Name);
        c.Text("Research", r, "Describe", r.Describe);
    }
}

// The task's Type decides what TargetID and SkillID must refer to, while count, reward, stage and
// text are checked for every task. Stages are collected on the way and tested for gaps at the end,
// since no single row can show one.
void CheckTasks(Checker& c) {
    DataManager& d = DataManager::Instance();
    std::set<int> stages;
    for (const TaskData& t : d.GetAllTaskData()) {
        auto target = [&](bool ok, const char* what) {
            if (!ok)
                c.Problem("Task", t.ID, "TargetID", "\"" + t.TargetID + "\" is not " + what);
        };
        auto skill = [&](bool ok, const char* what) {
            if (!ok)
                c.Problem("Task", t.ID, "SkillID", "\"" + t.SkillID + "\" is not " + what);
        };
        // For kinds whose SkillID is a map layer, only an empty value is refused. Kinds 7 and 8
        // leave SkillID unchecked, and 9 to 11 leave both fields unchecked.
        switch (t.Type) {
            case 1:
                target(HasRow(d.GetAllPipelineData(), t.TargetID), "a production line");
                skill(!t.SkillID.empty(), "a map layer");
                break;
            case 2:
                target(HasRow(d.GetAllEquipmentData(), t.TargetID), "an equipment piece");
                skill(HasRow(d.GetAllEquipmentData(), t.SkillID), "an equipment piece");
                break;
            case 3:
            case 4:
                target(HasRow(d.GetAllFoodData(), t.TargetID), "a food store");
                skill(!t.SkillID.empty(), "a map layer");
                break;
            case 5:
                target(HasRow(d.GetAllCounterData(), t.TargetID), "a counter");
                skill(!t.SkillID.empty(), "a map layer");
                break;
            case 6:
                target(HasRow(d.GetAllScratchcardData(), t.TargetID), "a card kind");
                skill(HasRow(d.GetAllScratchcardData(), t.SkillID), "a card kind");
                break;
            case 7:
                target(HasRow(d.GetAllOfficeData(), t.TargetID), "an office");
                break;
            case 8: {
                // The target is split at the first '#': "A#B" means topic A and item B. Without a
                // '#' the topic stays null, which is enough for the target to be reported.
                auto hash = t.TargetID.find('#');
                const ResearchUIData* topic =
                    hash == std::string::npos ? nullptr : [&]() -> const ResearchUIData* {
                    for (const auto& r : d.GetAllResearchUIData())
                        if (r.ID == t.TargetID.substr(0, hash))
                            return &r;
                    return nullptr;
                }();
                std::string item = hash == std::string::npos ? "" : t.TargetID.substr(hash + 1);
                const ResearchItemData* found = nullptr;
                for (const auto& r : d.GetAllResearchItemData())
                    if (r.ID == item)
                        found = &r;
                // Both halves existing is not enough: the item must share the topic's StudyID, or
                // the task would pair a topic with another topic's item.
                target(topic && found && found->StudyID == topic->StudyID,
                       "\"<topic>#<item of that topic>\"");
                break;
            }
            case 9:
            case 10:
            case 11:
                break;
            default:
                c.Problem("Task", t.ID, "Type", "task kinds run from 1 to 11");
        }
        if (t.NeedCount <= 0)
            c.Problem("Task", t.ID, "NeedCount", "must be positive");
        if (t.Reward <= 0)
            c.Problem("Task", t.ID, "Reward", "must be positive");
        if (t.StateID < 1)
            c.Problem("Task", t.ID, "StateID", "stages start at 1");
        stages.insert(t.StateID);
        c.Text("Task", t, "Describe", t.Describe);
    }
    // The set yields each stage once in ascending order. For stages 1, 2 and 4, the loop expects 3
    // when it meets 4, reports stage 3, and goes on expecting 5. Values below 1 were reported with
    // their own task and are skipped here. The row is empty because no one task is at fault.
    int expected = 1;
    for (int s : stages) {
        if (s < 1)
            continue;
        if (s != expected)
            c.Problem("Task", "", "StateID", "stage " + std::to_string(expected) + " has no task");
        expected = s + 1;
    }
}

// The reader words a refused value as "JsonData/Counter.json: [1].UnlockPrice: why": split it
// into file, row and field; anything else stays whole under the folder's name.
DataProblem FromLoaderMessage(const std::string& message) {
    size_t fileEnd = message.find(": ");
    if (message.rfind("JsonData/", 0) != 0 || fileEnd == std::string::npos)
        return {"JsonData", "", "", message};
    std::string file = message.substr(0, fileEnd), rest = message.substr(fileEnd + 2);
    // In the example above, rest is "[1].UnlockPrice: why", close is 2 and pathEnd is 15, which
    // gives row "[1]", an 11-character field "UnlockPrice" and the message "why". Taking the first
    // "]." keeps a nested path such as "Condition[0].Type" whole in the field.
    size_t close = rest.find("].");
    size_t pathEnd = rest.find(": ");
    // A "]." found after the first ": " belongs to the explanation, not to a path, so such a
    // message keeps its file but is not split further.
    if (rest.empty() || rest[0] != '[' || close == std::string::npos ||
        pathEnd == std::string::npos || close > pathEnd)
        return {file, "", "", rest};
    return {file, rest.substr(0, close + 1), rest.substr(close + 2, pathEnd - close - 2),
            rest.substr(pathEnd + 2)};
}

}  // namespace

std::string DataProblem::ToString() const {
    return file + (row.empty() ? "" : " " + rowKind + " " + row) +
           (field.empty() ? "" : " field " + field) + ": " + message;
}

ValidationReport ValidateShippedData() {
    Checker c;
    {
        // Everything the loaders complain about (bad JSON, values of the wrong type) is a problem.
        sw::LogCapture log;
        // Both calls are made for the loading they cause, so they must stay inside the scope of
        // the log capture. Warnings count as problems too; only Info entries are passed over.
        DataManager::Instance();
        LocalizationManager::Instance();
        for (const auto& e : log.Entries())
            if (e.level != sw::LogLevel::Info)
                c.report.problems.push_back(FromLoaderMessage(e.message));
    }
    DataManager& d = DataManager::Instance();
    // Each call pairs a table with the enumeration that defines its IDs and their order. Running
    // these first lists a missing row ahead of the broken references it causes.
    c.Rows<AdsData, AdsID>("Ads", d.GetAllAdsData());
    c.Rows<CounterData, CounterID>("Counter", d.GetAllCounterData());
    c.Rows<EquipmentData, EquipmentID>("Equipment", d.GetAllEquipmentData());
    c.Rows<FoodData, FoodID>("Food", d.GetAllFoodData());
    c.Rows<LottoStageData, LottoStageID>("LottoStage", d.GetAllLottoStageData());
    c.Rows<OfficeData, OfficeID>("Office", d.GetAllOfficeData());
    c.Rows<PipelineData, PipelineID>("Pipeline", d.GetAllPipelineData());
    c.Rows<PlayerInfoData, PlayerInfoID>("PlayerInfo", d.GetAllPlayerInfoData());
    c.Rows<ResearchData, ResearchID>("Research", d.GetAllResearchData());
    c.Rows<ResearchItemData, ResearchItemID>("ResearchItem", d.GetAllResearchItemData());
    c.Rows<ResearchUIData, ResearchUIID>("ResearchUI", d.GetAllResearchUIData());
    c.Rows<ScratchcardData, ScratchcardID>("Scratchcard", d.GetAllScratchcardData());
    c.Rows<TaskData, TaskID>("Task", d.GetAllTaskData());
    CheckResearchReferences(c);
    CheckCards(c);
    CheckOffices(c);
    CheckTasks(c);
    // The names in these three tables are not covered by the functions called above, which use the
    // tables only to resolve references.
    for (const auto& e : d.GetAllEquipmentData())
        c.Text("Equipment", e, "Name", e.Name);
    for (const auto& f : d.GetAllFoodData())
        c.Text("Food", f, "Name", f.Name);
    for (const auto& p : d.GetAllPipelineData())
        c.Text("Pipeline", p, "Name", p.Name);
    CheckTableValues(c);
    CheckLocalization(c);
    CheckTrees(c);
    CheckTemplates(c);
    CheckPanels(c);
    CheckScene(c);
    return c.report;
}

}  // namespace Mirvane
