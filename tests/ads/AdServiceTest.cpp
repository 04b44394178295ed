// The ad service: test mode, the house network's advert screen (watched, skipped, loading), one
// answer per advert on the main thread, analytics kept on the machine, and the store page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/SDKManager.h"
#include "ads/UIHouseAd.h"
#include "core/GameDataManager.h"
#include "core/LocalizationManager.h"
#include "core/Save.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/RulesWorld.h"
#include "support/WidgetTap.h"

namespace Mirvane {
namespace {

// Fixture that lays out configs, panel and save folder on disk and then starts a game run. A test
// calls Start first, because run is null until then and both Tap and time stepping need it.
struct AdService : test::RulesWorld {
    std::unique_ptr<test::GameRun> run;
    std::filesystem::path saveFolder = data.dir() / "save";

    void Start(bool adOpen, const std::string& storePage = "") {
        std::filesystem::create_directories(data.dir() / "Configs");
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything reads it.
        std::ofstream(data.dir() / "Configs" / "TestConfig.json")
            << R"({"AdOpen": )" << (adOpen ? "true" : "false") << "}";
        // storePage is pasted in without escaping, so a value containing quotes or backslashes
        // would break the JSON.
        std::ofstream(data.dir() / "Configs" / "GameConfig.json")
            << R"({"StorePage": ")" << storePage << R"("})";
        data.Copy("Panels/UIHouseAd.json");
        data.Copy("JsonData/Localization.json");
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(test::GeneratedAssets());
        std::filesystem::create_directories(saveFolder);
        run = Run();
        // Points saving at the test's own folder, where AnalyticsLines looks for the log.
        GameDataManager::Instance().SetFolder(saveFolder);
        SDKManager::Instance().Init({});
    }
    // Null while no advert is showing, which the tests use to check that the screen is closed.
    static UIHouseAd* Screen() { return UIManager::Instance().GetUI<UIHouseAd>(); }
    // Needs an open advert screen, since Screen() is dereferenced straight away. A failed ASSERT
    // leaves only this helper, and the calling test carries on.
    void Tap(const char* path) {
        sw::Transform* t = Screen()->transform().Find(path);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->gameObject().activeInHierarchy()) << path << " is hidden";
        test::TapWidget(*run, *t);
    }
    // Reads the file afresh on each call, one JSON value per line. A missing file gives an empty
    // list, and a malformed line throws.
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(saveFolder / AnalyticsLog::kFileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

// What the game hears back from one request.
struct Answers {
    std::vector<bool> got;
    // The callback captures this, so the Answers object must stay in place until the last answer.
    // Every call is appended, which lets one vector comparison check both the value and the number
    // of answers.
    std::function<void(bool)> Callback() {
        return [this](bool watched) { got.push_back(watched); };
    }
};

// No frame is stepped between request and check, so in test mode the answer has to arrive within
// the call itself.
TEST_F(AdService, TestModeGrantsAtOnceWithoutAScreen) {
    Start(false);
    Answers answers;
    ShowRewardAds(AdsType::JL_FreeCash, answers.Callback());  // through the game's seam
    EXPECT_EQ(answers.got, (std::vector<bool>{true}));
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(AdService, AnAdvertWatchedToItsEndPaysOnceWhenClosed) {
    Start(true);
    Answers answers;
    ShowRewardAds(AdsType::JL_Offline, answers.Callback());
    ASSERT_NE(Screen(), nullptr);
    const double length = Screen()->remaining();
    EXPECT_GE(length, HouseAdNetwork::kShortestAd);
    EXPECT_LE(length, HouseAdNetwork::kLongestAd);
    // Runs half a second past the remaining time, so rounding in the frame steps cannot leave the
    // advert just short of its end.
    run->StepSeconds(length + 0.5, 1.0 / 30);
    EXPECT_TRUE(Screen()->finished());
    EXPECT_TRUE(answers.got.empty());  // the close button pays
    Tap("btnClose");
    // The answer is not expected within the tap itself, so a few frames pass before the check.
    run->StepSeconds(0.1, 1.0 / 30);
    EXPECT_EQ(answers.got, (std::vector<bool>{true}));
    EXPECT_EQ(Screen(), nullptr);
}

// Three requests around one loading period: the first is skipped and answers false, the second
// comes too soon and is refused with a tip, the third opens a screen again.
TEST_F(AdService, SkippingForfeitsAndTheNextAdvertIsStillLoading) {
    Start(true);
    Answers skipped, tooSoon, later;
    ShowRewardAds(AdsType::JL_VipBonus, skipped.Callback());
    run->StepSeconds(2, 1.0 / 30);
    Tap("btnSkip");
    run->StepSeconds(0.1, 1.0 / 30);
    EXPECT_EQ(skipped.got, (std::vector<bool>{false}));

    ShowRewardAds(AdsType::JL_VipBonus, tooSoon.Callback());
    run->StepSeconds(0.1, 1.0 / 30);
    EXPECT_EQ(tooSoon.got, (std::vector<bool>{false}));
    // Compares with the localised text for the key, so the check does not depend on the language
    // in use.
    EXPECT_EQ(TipsManager::Instance().message(),
              LocalizationManager::Instance().GetValue("正在加载广告"));
    EXPECT_EQ(Screen(), nullptr);

    // The short steps above already used part of the loading time, so a full kLoadSeconds on top
    // is enough to pass its end.
    run->StepSeconds(HouseAdNetwork::kLoadSeconds, 1.0 / 30);
    ShowRewardAds(AdsType::JL_VipBonus, later.Callback());
    EXPECT_NE(Screen(), nullptr);  // loaded again
}

TEST_F(AdService, AnswersArriveOnTheNextFrameAndOnlyOnce) {
    Start(true);
    struct Twice final : ISDKProxy {  // a back end that answers twice
        void Init(Result) override {}
        void ClearUserData() override {}
        void ShowRewardAds(AdsType, Result result) override {
            result(true);
            result(false);
        }
        void ShowFullAds() override {}
        void SendEvent(const std::string&) override {}
        void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    };
    SDKManager::Instance().UseProxy(std::make_unique<Twice>());
    Answers answers;
    ShowRewardAds(AdsType::JL_Odds, answers.Callback());
    // The back end has already called result twice by now, yet nothing may reach the game before
    // the next frame.
    EXPECT_TRUE(answers.got.empty());
    run->StepSeconds(1.0 / 30, 1.0 / 30);
    // The first answer, true, wins and the false that follows is dropped.
    EXPECT_EQ(answers.got, (std::vector<bool>{true}));
}

TEST_F(AdService, AnalyticsStayOnTheMachineAndAOnceEventIsReportedOnce) {
    Start(true);
    SDKManager& sdk = SDKManager::Instance();
    sdk.SendEvent("guide_start");
    sdk.SendGuideEvent(3);
    sdk.SendOnceEvent("first_lotto", {{"stage", "1"}});
    sdk.SendOnceEvent("first_lotto", {{"stage", "1"}});
    const auto lines = AnalyticsLines();
    // Four sends give three lines because the repeated once-event is left out. ASSERT stops the
    // test here, since the indexing below would run past a shorter list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "guide_start");
    EXPECT_EQ(lines[1]["name"], "guide");
    EXPECT_EQ(lines[1]["parameters"]["id"], "3");
    EXPECT_EQ(lines[2]["name"], "first_lotto");
    // The first ten characters are the date alone. It is a fixed value, so the time must come from
    // the test's clock, not the machine's.
    EXPECT_EQ(lines[2]["time"].get<std::string>().substr(0, 10), "2024-03-05");
}

TEST_F(AdService, TheAnalyticsFileMovesAsideAtAMegabyte) {
    Start(true);
    const auto file = saveFolder / AnalyticsLog::kFileName;
    // Fills the log to exactly the limit, so reaching it, not only passing it, must trigger the
    // move on the next event.
    std::ofstream(file) << std::string(AnalyticsLog::kRotateBytes, 'x');
    SDKManager::Instance().SendEvent("after_rotation");
    // An unchanged size shows that the new event was not appended to the old file before it moved.
    EXPECT_EQ(std::filesystem::file_size(saveFolder / "analytics.jsonl.1"),
              AnalyticsLog::kRotateBytes);
    // The filler is not JSON, so parsing would throw if any of it were still in the current log.
    ASSERT_EQ(AnalyticsLines().size(), 1u);
}

// Both the saved flag and the tip are checked without stepping a frame, so Go2Store has to set
// them before it returns.
TEST_F(AdService, RatingWithoutAStorePageThanksAndStopsThePrompts) {
    Start(true);
    SDKManager::Instance().Go2Store();
    EXPECT_EQ(Save::Get(keys::HasRate), 1);
    EXPECT_EQ(TipsManager::Instance().message(), "Thank you for rating the game!");
}

}  // namespace
}  // namespace Mirvane
