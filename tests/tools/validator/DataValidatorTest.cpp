/*
 * Checks the data validator by giving it a scratch copy of the assets with a deliberate fault in
 * it and searching its report for that fault. SetUp makes the copy, Edit rewrites one table inside
 * it, and Validate points the resource lookup at the copy before running the validator. The lookup
 * is shared by the whole process, so the edit must be on disk and the paths set before the
 * validator runs. The untouched copy has to pass first, or a reported problem would prove nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/framework/Resources.h"
#include "platform/scene/World.h"
#include "validator/DataValidator.h"

namespace Mirvane {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// Each case copies the shipped data, breaks one rule in one table and expects the report to
// name that table, row and field.
struct BrokenData : ::testing::Test {
    // Named after the process and the running test, so tests running side by side do not share a
    // copy.
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sw-validate-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name; the recursive copy reports
        // an error when a file already exists.
        fs::remove_all(dir);
        // SW_SOURCE_DIR must be set for the test run, as a path cannot be built from a null
        // pointer.
        fs::copy(fs::path(std::getenv("SW_SOURCE_DIR")) / "assets", dir,
                 fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads, changes and rewrites the whole table. Both streams are temporaries, so the reader is
    // closed before the file is opened for writing, and the new text is flushed by the time Edit
    // returns.
    void Edit(const std::string& table, const std::function<void(json&)>& change) {
        fs::path file = dir / "JsonData" / (table + ".json");
        json rows = json::parse(std::ifstream(file));
        change(rows);
        std::ofstream(file) << rows.dump(2);
    }
    // Returns a reference into rows, so a change to the result is a change to the table. It throws
    // when the ID is absent: if a shipped row is renamed, the case stops with that row's name.
    static json& Row(json& rows, const std::string& id) {
        for (auto& r : rows)
            if (r["ID"] == id)
                return r;
        throw std::runtime_error("fixture row missing: " + id);
    }
    ValidationReport Validate() {
        // Each call sets the paths afresh, dropping search folders that other code or an earlier
        // call had added.
        sw::Resources::SetDataDir(dir);
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(fs::path(SW_TEST_BINARY_DIR) / "generated");  // the atlases
        sw::World world;
        return ValidateShippedData();
    }
};

TEST_F(BrokenData, EachBrokenRuleIsNamedByFileRowAndField) {
    struct Case {
        const char* table;
        std::function<void(json&)> breakIt;
        const char* file;
        // Left empty when the row is not known in advance; the row is then not compared.
        const char* row;
        const char* field;
    };
    // The first two cases break the numbering in different ways. Erasing index 6 removes Food_7,
    // and the gap is reported under the missing ID. Renaming Food_7 to Food_6 makes a duplicate,
    // reported under the ID that now appears twice.
    const Case cases[] = {
        {"Food", [](json& r) { r.erase(r.begin() + 6); }, "JsonData/Food.json", "Food_7", "ID"},
        {"Food", [](json& r) { Row(r, "Food_7")["ID"] = "Food_6"; }, "JsonData/Food.json", "Food_6",
         "ID"},
        {"Food", [](json& r) { Row(r, "Food_2")["ResearchId"] = "新食品区9"; },
         "JsonData/Food.json", "Food_2", "ResearchId"},
        {"Counter", [](json& r) { Row(r, "Counter_2")["ScratchersTypes"] = json::array({1}); },
         "JsonData/Counter.json", "Counter_2", "ScratchersTypes"},
        {"Counter", [](json& r) { Row(r, "Counter_3")["ResearchId"] = "柜台9"; },
         "JsonData/Counter.json", "Counter_3", "ResearchId"},
        {"Scratchcard",
         [](json& r) { Row(r, "Scratchcard_7")["ResearchId"] = "柜台1研究新刮刮乐1"; },
         "JsonData/Scratchcard.json", "Scratchcard_7", "ResearchId"},
        {"Scratchcard", [](json& r) { Row(r, "Scratchcard_8")["CounterID"] = "Counter_9"; },
         "JsonData/Scratchcard.json", "Scratchcard_8", "CounterID"},
        {"Equipment", [](json& r) { Row(r, "Equipment_3")["PipelineID"] = "Pipeline_0"; },
         "JsonData/Equipment.json", "Equipment_3", "PipelineID"},
        {"ResearchItem",
         [](json& r) {
             // The braces build a list holding one object, which is why the expected field is
             // "Condition[0]": problems inside a list name the element's index.
             Row(r, "柜台2增加柜台收益1")["Condition"] =
                 json::array({{{"Type", 1}, {"ID", "Counter_8"}}});
         },
         "JsonData/ResearchItem.json", "柜台2增加柜台收益1", "Condition[0]"},
        {"ResearchItem", [](json& r) { Row(r, "新食品区3")["Value"] = 0; },
         "JsonData/ResearchItem.json", "新食品区3", "Value"},
        {"Office", [](json& r) { Row(r, "Office_1")["AddPrestige"] = json::array({0}); },
         "JsonData/Office.json", "Office_1", "AddPrestige"},
        {"Office", [](json& r) { Row(r, "Office_5")["AddNum"] = 100; }, "JsonData/Office.json",
         "Office_5", "AddNum"},
        {"Office", [](json& r) { Row(r, "Office_3")["AddNum"] = 1; }, "JsonData/Office.json",
         "Office_3", "AddNum"},
        {"Task", [](json& r) { Row(r, "task_1")["Type"] = 12; }, "JsonData/Task.json", "task_1",
         "Type"},
        {"Task",
         [](json& r) {
             // Finds a task by its type and not its ID, so the case cannot say which row it breaks
             // and leaves the row empty. Only the first match is changed.
             for (auto& t : r)
                 if (t["Type"] == 2) {
                     t["TargetID"] = "Counter_1";
                     break;
                 }
         },
         "JsonData/Task.json", "", "TargetID"},
        {"Pipeline", [](json& r) { Row(r, "Pipeline_4")["Name"] = "No_Such_Key"; },
         "JsonData/Pipeline.json", "Pipeline_4", "Name"},
    };
    {
        // SetUp's copy is still unedited at this point.
        ValidationReport shipped = Validate();
        std::string all;
        for (const auto& p : shipped.problems)
            all += p.ToString() + "\n";
        ASSERT_TRUE(shipped.ok()) << "the shipped data must pass before it is broken:\n" << all;
    }
    for (const auto& c : cases) {
        // Starts again from the shipped files, since the last case's damage is still in the copy
        // and would show up in this report too.
        fs::remove_all(dir);
        fs::copy(fs::path(std::getenv("SW_SOURCE_DIR")) / "assets", dir,
                 fs::copy_options::recursive);
        Edit(c.table, c.breakIt);
        ValidationReport report = Validate();
        // One matching problem is enough. A single break may upset several rules, so further
        // problems in the report are no failure.
        bool named =
            std::any_of(report.problems.begin(), report.problems.end(), [&](const DataProblem& p) {
                return p.file == c.file && (std::string(c.row).empty() || p.row == c.row) &&
                       p.field == c.field;
            });
        std::string all;
        for (const auto& p : report.problems)
            all += p.ToString() + "\n";
        EXPECT_TRUE(named) << c.table << " " << c.row << " " << c.field << " not reported; got:\n"
                           << all;
    }
}

TEST_F(BrokenData, MalformedJsonIsReported) {
    // Opening the file for output empties it, so the table is now only this text, in which neither
    // the object nor the list is closed.
    std::ofstream(dir / "JsonData" / "Ads.json") << "[{\"ID\": \"Research\",";
    ValidationReport report = Validate();
    EXPECT_FALSE(report.ok());
    // A file that cannot be parsed has no row or field to name, so the message is searched for the
    // table's name instead.
    bool mentionsFile = std::any_of(
        report.problems.begin(), report.problems.end(),
        [](const DataProblem& p) { return p.message.find("Ads") != std::string::npos; });
    EXPECT_TRUE(mentionsFile);
}

}  // namespace
}  // namespace Mirvane
