/*
 * Checks the production summary written as JSON and the consistency of the shipped balance tables.
 * The first test brings one line into several states at once, with orders open, stock on the shelf
 * and a batch waiting, and compares each part of the output. The second swaps the fixture's tables
 * for the shipped ones and walks through every card kind and line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "production/ProductionFixture.h"
#include "production/ProductionSummary.h"
#include "production/ScratchcardRecord.h"

namespace Mirvane {
namespace {

using test::P1;
using test::S1;
using test::S2;
using test::S3;
using Summary = test::Production;

TEST_F(Summary, ShowsOrdersShelfBatchesAndWallet) {
    auto run = Run();
    PastTutorial();
    test::FloorStandIn floor(journal);  // so the second order waits for its roll
    GameDataManager& save = GameDataManager::Instance();
    // Kind 3 has 7 cards on the shelf before it is ordered, so it must show up under both shelf
    // and orders.
    save.SetInt("MakeScratchcardCountPipeline_1Scratchcard_3", 7);
    save.SetBool("GetPutPipeline_1Scratchcard_3", true);
    Begin(P1, S1, 10);
    Begin(P1, S2, 20);
    run->StepSeconds(25);  // kind 1 done, kind 2 being fed
    Begin(P1, S3, 0);      // nothing to sell of it yet, but it is on order
    nlohmann::json out;
    WriteProductionSummary(out);
    EXPECT_DOUBLE_EQ(out["wallet"]["money"].get<double>(), Money());
    EXPECT_DOUBLE_EQ(out["wallet"]["diamond"].get<double>(), 3);
    // Locked lines are listed too, one entry for each row of kPipelines.
    ASSERT_EQ(out["lines"].size(), 4u);
    const nlohmann::json& line = out["lines"][0];
    EXPECT_EQ(line["id"], "Pipeline_1");
    EXPECT_EQ(line["unlocked"], true);
    EXPECT_EQ(line["orders"], nlohmann::json::parse(R"([
        {"card": "Scratchcard_2", "remaining": 20, "state": "feeding"},
        {"card": "Scratchcard_3", "remaining": 100, "state": "running"}])"));
    EXPECT_EQ(line["shelf"], nlohmann::json::parse(R"([{"card": "Scratchcard_3", "stock": 7}])"));
    // A finished batch stays out of the shelf list until it is put there.
    EXPECT_EQ(line["finished"],
              nlohmann::json::parse(R"([{"card": "Scratchcard_1", "stock": 10}])"));
    EXPECT_EQ(out["lines"][1]["unlocked"], false);
}

// The balance data the game ships, when it is there: every kind sells somewhere, makes on a
// line, and has a winner cycle.
TEST_F(Summary, TheShippedTablesHoldTogether) {
    // Without the variable, the assets are looked for under the working directory.
    const char* source = std::getenv("SW_SOURCE_DIR");
    std::filesystem::path shipped = std::filesystem::path(source ? source : ".") / "assets";
    if (!std::filesystem::exists(shipped / "JsonData" / "Pipeline.json"))
        GTEST_SKIP() << "no shipped data";
    // Must come before Run(), which loads the tables.
    sw::Resources::SetDataDir(shipped);
    auto run = Run();
    DataManager& tables = DataManager::Instance();
    ASSERT_TRUE(tables.loaded());
    ASSERT_EQ(tables.GetAllPipelineData().size(), 6u);
    for (const ScratchcardData& card : tables.GetAllScratchcardData()) {
        ScratchcardRecord record(card);
        EXPECT_EQ(record.DefaultMakeCount(), 100) << card.ID;
        // The kind is tested on the line that belongs to its counter; a rate of zero there would
        // mean its orders make no progress.
        EXPECT_GT(PipelineManager::GetTotalProductivity(
                      C_ID2P_ID(string2Enum<CounterID>(card.CounterID)), record.id()),
                  0)
            << card.ID;
        EXPECT_GE(WinnerCycle(card.Odds), 1) << card.ID;
        if (card.ResearchId != "null") {
            EXPECT_NE(tables.GetResearchItemData(card.ResearchId), nullptr) << card.ID;
        }
    }
    // On a new save no queue slot is researched, so each line starts at level 1.
    for (const PipelineData& line : tables.GetAllPipelineData())
        EXPECT_EQ(PipelineRecord(line).GetLevel(), 1) << line.ID;
    EXPECT_EQ(Line(P1).GetLevel(), 1);
}

}  // namespace
}  // namespace Mirvane
