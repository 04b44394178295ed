// The statistics panel in the whole game: the HUD's chart button opens it through the real
// input, and its graphs draw the save's history; the settings' export button writes a copy of
// the save into the player's documents folder and says where.
#include <cstdlib>
#include <filesystem>

#include "core/GameDataManager.h"
#include "core/IncomeRecord.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "platform/ui/BarGraph.h"
#include "platform/ui/UiText.h"
#include "statspanel/UIStatistics.h"
#include "support/GameHarness.h"
#include "ui/UIMain.h"

namespace Mirvane::test {
namespace {

constexpr const char* kHud = "[Persistent]/UiRoot/CommonLevel/UIMain/Bg/";
constexpr const char* kPopUps = "[Persistent]/UiRoot/PopUpLevel/";

// A shop past its tutorial whose history holds two minutes of takings.
::testing::AssertionResult BootWithHistory(GameHarness& game) {
    game.WriteSave([](GameDataManager& save) {
        save.SetBool("FinishGuidance", true);
        MinuteRecord busy;
        busy.played = 60;
        busy.Income(IncomeSource::Cards) = 900;
        busy.Income(IncomeSource::Food) = 100;
        busy.counters[1] = {6, 14};
        save.backend().SetHistoryRow(40, ToText(busy));
        MinuteRecord quiet;
        quiet.played = 60;
        quiet.Income(IncomeSource::Lotto) = 250;
        save.backend().SetHistoryRow(41, ToText(quiet));
    });
    if (auto booted = game.Boot(); !booted)
        return booted;
    if (!game.StepUntil([] { return UIManager::Instance().GetUI<UIMain>() != nullptr; }, 5))
        return ::testing::AssertionFailure() << "no HUD 5 s after start";
    game.StepSeconds(GameHarness::kFrame);
    return ::testing::AssertionSuccess();
}

TEST(StatisticsPlay, TheChartButtonOpensTheStatisticsWithTheSavedMinutes) {
    GameHarness game;
    ASSERT_TRUE(BootWithHistory(game));
    ASSERT_TRUE(game.TapWidget(std::string(kHud) + "bntStats"));
    game.StepSeconds(0.5);
    auto* panel = UIManager::Instance().GetUI<UIStatistics>();
    ASSERT_NE(panel, nullptr);
    // The game resumed at minute 42; the last hour's bars end with the two saved minutes.
    const auto& hour = panel->hourGraph()->data().values;
    ASSERT_EQ(hour.size(), 60u);
    EXPECT_EQ(hour[57], 1000);
    EXPECT_EQ(hour[58], 250);
    EXPECT_EQ(panel->hourGraph()->axisTop(), 1000);
    EXPECT_EQ(panel->visitsGraph()->data().values, (std::vector<double>{6}));
    EXPECT_EQ(panel->soldGraph()->data().values, (std::vector<double>{14}));
    const auto& shares = panel->shareGraph()->data().values;
    ASSERT_EQ(shares.size(), static_cast<size_t>(kIncomeSources));
    EXPECT_NEAR(shares[0], 900.0 / 1250 * 100, 1e-9);
    EXPECT_NEAR(shares[2], 250.0 / 1250 * 100, 1e-9);
    // The tallest bar is drawn full height, where the player sees it.
    auto bar = game.WidgetRect(std::string(kPopUps) + "UIStatistics/Bg/LastHour/Graph/Plot/Bar57");
    auto plot = game.WidgetRect(std::string(kPopUps) + "UIStatistics/Bg/LastHour/Graph/Plot");
    ASSERT_TRUE(bar && plot);
    EXPECT_NEAR(bar->height, plot->height, 1.0);
    ASSERT_TRUE(game.TapWidget(std::string(kPopUps) + "UIStatistics/Bg/btnClose"));
    game.StepSeconds(1);
    EXPECT_EQ(UIManager::Instance().GetUI<UIStatistics>(), nullptr);
}

// The texts a graph shows under `graph` (Bg/...), in bar order: "Value0", "Value1" ...
std::vector<std::string> GraphTexts(UIStatistics& panel, const std::string& graph,
                                    const std::string& name, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        sw::Transform* at =
            panel.transform().Find("Bg/" + graph + "/Graph/Plot/" + name + std::to_string(i));
        sw::UiText* text = at ? at->gameObject().GetComponent<sw::UiText>() : nullptr;
        texts.push_back(text ? text->text() : "(none)");
    }
    return texts;
}

TEST(StatisticsPlay, EachBarOfTheFewBarGraphsSaysItsValueSoASmallShareStillReads) {
    struct Income {
        double cards, food, lotto, offers;
    };
    const struct {
        const char* what;
        Income income;
        std::vector<std::string> shares;
    } cases[] = {
        {"whole per cent, a tenth under ten",
         {900, 100, 250, 0},
         {"72%", "8.0%", "20%", "0%", "0%"}},
        // A busy shop's food beside its cards: not "0%" and "100%", which would say the food
        // earned nothing.
        {"too small to show", {999000, 400, 0, 0.5}, {">99%", "<0.1%", "0%", "<0.1%", "0%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        game.WriteSave([&](GameDataManager& save) {
            save.SetBool("FinishGuidance", true);
            MinuteRecord minute;
            minute.played = 60;
            minute.Income(IncomeSource::Cards) = c.income.cards;
            minute.Income(IncomeSource::Food) = c.income.food;
            minute.Income(IncomeSource::Lotto) = c.income.lotto;
            minute.Income(IncomeSource::Offers) = c.income.offers;
            minute.counters[1] = {6, 14};
            minute.counters[2] = {3, 5};
            save.backend().SetHistoryRow(40, ToText(minute));
        });
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(
            game.StepUntil([] { return UIManager::Instance().GetUI<UIMain>() != nullptr; }, 5));
        game.StepSeconds(GameHarness::kFrame);
        ASSERT_TRUE(game.TapWidget(std::string(kHud) + "bntStats"));
        game.StepSeconds(0.5);
        auto* panel = UIManager::Instance().GetUI<UIStatistics>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(GraphTexts(*panel, "Share", "Value", kIncomeSources), c.shares);
        EXPECT_EQ(GraphTexts(*panel, "Visits", "Value", 2), (std::vector<std::string>{"6", "3"}));
        EXPECT_EQ(GraphTexts(*panel, "Sold", "Value", 2), (std::vector<std::string>{"14", "5"}));
        // Counts on a whole axis: the value over a bar is the count, not an axis quarter.
        EXPECT_EQ(GraphTexts(*panel, "Visits", "Axis", 5),
                  (std::vector<std::string>{"0", "2", "4", "6", "8"}));
        // Sixty bars are too many to write on: the hour graph has its axis alone.
        EXPECT_EQ(GraphTexts(*panel, "LastHour", "Value", 1), (std::vector<std::string>{"(none)"}));
    }
}

TEST(StatisticsPlay, ExportSaveWritesADatedCopyIntoTheDocumentsFolderAndSaysWhere) {
    const std::filesystem::path documents = TestFolder("export-documents");
    std::filesystem::remove_all(documents);
    ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    GameHarness game;
    ASSERT_TRUE(BootWithHistory(game));
    ASSERT_TRUE(game.TapWidget(std::string(kHud) + "bntSettines"));
    game.StepSeconds(0.5);
    ASSERT_TRUE(game.TapWidget(std::string(kPopUps) + "UISettingPanel/Bg/bntExport"));
    game.StepSeconds(0.2);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(documents))
        written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].filename().string().starts_with("scratchworks-save-"));
    EXPECT_NE(TipsManager::Instance().message().find(written[0].string()), std::string::npos)
        << TipsManager::Instance().message();
    std::filesystem::remove_all(documents);
}

}  // namespace
}  // namespace Mirvane::test
