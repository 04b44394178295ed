// The shop's takings by minute of play: what the graphs draw for a known run of sales, the
// seven days the save keeps, and a minute carried on across a restart.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "stats/IncomeHistory.h"
#include "stats/IncomeStats.h"
#include "support/GameRun.h"

namespace Mirvane {
namespace {

using test::GameRun;

struct IncomeStatsTest : ::testing::Test {
    std::shared_ptr<MemorySaveBackend> save = std::make_shared<MemorySaveBackend>();
    std::shared_ptr<sw::VirtualWallClock> wall = std::make_shared<sw::VirtualWallClock>();
};

TEST_F(IncomeStatsTest, TheGraphsShowAKnownRunOfSalesMinuteByMinute) {
    GameRun run(save, wall);
    IncomeStats& stats = IncomeStats::Instance();
    // Minute 0: a bill of cards and food at counter 1.
    ReportIncome(IncomeSource::Cards, 100);
    ReportIncome(IncomeSource::Food, 20);
    ReportCounterSale(1, 3);
    stats.Advance(60);
    // Minute 1: the lotto pays, a customer buys one card at counter 2 and two at counter 1.
    stats.Advance(5);
    ReportIncome(IncomeSource::Lotto, 500);
    ReportCounterSale(2, 1);
    ReportCounterSale(1, 2);
    stats.Advance(55);
    // Minutes 2 and 3: nothing; then an offer pays half a minute before now.
    stats.Advance(120 + 15);
    ReportIncome(IncomeSource::Offers, 40);
    stats.Advance(30);

    const stats::Minutes& minutes = stats.minutes();
    const int64_t now = stats.currentMinute();
    ASSERT_EQ(now, 4);
    std::vector<double> hour(60, 0.0);
    hour[55] = 120;
    hour[56] = 500;
    hour[59] = 40;
    EXPECT_EQ(stats::MoneyPerMinute(minutes, now, 60), hour);
    std::vector<double> day(24, 0.0);
    day[23] = 660.0 / 60;
    EXPECT_EQ(stats::MoneyPerMinuteByHour(minutes, now, 24), day);
    EXPECT_EQ(stats::CounterTotals(minutes, now, stats::kDayMinutes),
              (std::map<int, CounterTally>{{1, {2, 5}}, {2, {1, 1}}}));
    EXPECT_EQ(stats::IncomeBySource(minutes, now, stats::kDayMinutes),
              (std::array<double, kIncomeSources>{100, 20, 500, 40, 0}));
    EXPECT_EQ(stats.PerMinuteNow(), 40) << "only the offer is within the last sixty seconds";
    // A window that starts after the sales sees none of them.
    EXPECT_EQ(stats::CounterTotals(minutes, now, 2).size(), 0u);
}

TEST_F(IncomeStatsTest, TheSaveKeepsTheLastSevenDaysOfPlayAMinuteARow) {
    GameRun run(save, wall);
    IncomeStats& stats = IncomeStats::Instance();
    constexpr int64_t kPlayed = kHistoryMinutes + 90;
    for (int64_t m = 0; m < kPlayed; ++m) {
        ReportIncome(IncomeSource::Cards, static_cast<double>(m + 1));
        stats.Advance(60);
    }
    const SaveBackend::History& rows = save->history();
    ASSERT_EQ(rows.size(), static_cast<size_t>(kHistoryMinutes - 1))
        << "every whole minute of the last seven days but the one being played";
    EXPECT_EQ(rows.begin()->first, kPlayed - kHistoryMinutes + 1);
    EXPECT_EQ(rows.rbegin()->first, kPlayed - 1);
    std::string error;
    auto last = RecordFromText(rows.rbegin()->second, error);
    ASSERT_TRUE(last) << error;
    EXPECT_EQ(last->Income(IncomeSource::Cards), static_cast<double>(kPlayed));
    EXPECT_EQ(last->played, 60);
    EXPECT_EQ(stats.minutes().begin()->first, rows.begin()->first);
}

TEST_F(IncomeStatsTest, AMinuteTheGameQuitInIsCarriedOnAtTheNextStart) {
    {
        GameRun run(save, wall);
        IncomeStats::Instance().Advance(60);
        ReportIncome(IncomeSource::Food, 50);
        run.StepSeconds(35, 1.0 / 4);  // the frames drive it: written at 10, 20 and 30 s
    }
    {
        GameRun run(save, wall);
        IncomeStats& stats = IncomeStats::Instance();
        ASSERT_EQ(stats.currentMinute(), 1);
        EXPECT_EQ(stats.minutes().at(1).played, 30) << "the last five seconds were not written";
        EXPECT_EQ(stats.minutes().at(1).Income(IncomeSource::Food), 50);
        stats.Advance(30);
        EXPECT_EQ(stats.currentMinute(), 2);
    }
    std::string error;
    EXPECT_EQ(RecordFromText(save->history().at(1), error)->played, 60);
}

}  // namespace
}  // namespace Mirvane
