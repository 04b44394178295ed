// The order of start-up's outside steps and what is logged of the ones nobody does, through a
// stand-in GameStartup that notes every step it is asked for and does only some.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameEntry.h"
#include "core/GameManager.h"
#include "core/GameStartup.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

using Names = std::vector<std::string>;

// The order matters: the tests compare it element by element with the order in which the managers
// are asked for.
const Names kAllWorldManagers = {
    "PipelineManager_A", "LottoStageManager", "PipelineManager", "MapManager",      "UnLockManager",
    "CounterManager",    "FoodStoreManager",  "OfficeManager",   "PrestigeManager", "NPCManager",
    "OFFLINEManager",    "CarManager",        "IncomeStats"};
// OFFLINEManager is in this list and in the managers' list; the "play " and "world " prefixes keep
// the two requests apart.
const Names kAllPlayStartSteps = {"UIMain",
                                  "OFFLINEManager",
                                  "CarManager.Init",
                                  "UIMain offers",
                                  "MapManager.LateInit",
                                  "GuideManager",
                                  "YX_bgm",
                                  "PipelineManager.UpdateMakeState",
                                  "UIMain late"};

// Taking the table by reference to an array lets the compiler deduce both the step type and the
// length, so one function serves the three tables.
template <class Step, std::size_t N>
std::string NameIn(const NamedStep<Step> (&steps)[N], Step step) {
    for (const NamedStep<Step>& s : steps)
        if (s.step == step)
            return std::string(s.name);
    // A step missing from its table shows up as "?" in the recorded list, which makes the
    // comparison fail visibly.
    return "?";
}

// Notes each step asked ("kind name"), and does those named in `does`.
struct RecordingStartup final : GameStartup {
    // Puts itself into the slot start-up asks, so it has to be constructed before the launcher,
    // the play start or the GameEntry component runs.
    explicit RecordingStartup(std::set<std::string> does) : does_(std::move(does)) {
        GameStartupSlot::Instance().served = this;
    }
    // The returned bool tells start-up whether the step was done; false is what leads to a "not
    // connected" warning.
    bool RunStartupStep(StartupStep step) override {
        return Ask("start " + NameIn(kStartupSteps, step));
    }
    bool CreateWorldManager(WorldManager manager) override {
        return Ask("world " + NameIn(kWorldManagers, manager));
    }
    bool RunPlayStartStep(PlayStartStep step) override {
        return Ask("play " + NameIn(kPlayStartSteps, step));
    }
    // Notes the request before answering, so refused steps are in the list as well. The match is
    // on the whole string: "world CarManager" and "play CarManager.Init" are different entries.
    bool Ask(const std::string& what) {
        asked.push_back(what);
        return does_.count(what) > 0;
    }
    Names asked;

private:
    std::set<std::string> does_;
};

// Prefixed("world ", {"MapManager"}) gives {"world MapManager"}; the order is kept.
Names Prefixed(const std::string& prefix, const Names& names) {
    Names out;
    for (const std::string& n : names)
        out.push_back(prefix + n);
    return out;
}

// The warnings logged that say a step is not connected (of one kind: the message's start).
Names Missing(const sw::LogCapture& log, const std::string& kind = "") {
    Names out;
    // rfind with position 0 matches only at the very start of the message, and an empty kind
    // matches there too, so the default lets all three kinds through.
    for (const sw::LogEntry& e : log.Entries())
        if (e.level == sw::LogLevel::Warning && e.message.find("尚未接入:") != std::string::npos &&
            e.message.rfind(kind, 0) == 0)
            out.push_back(e.message);
    return out;
}

TEST(GameStartup, LauncherAsksForEveryWorldManagerInItsOrderAndLogsTheMissingOnce) {
    sw::World world;
    // Four of the thirteen managers are provided, which leaves the nine named below to be warned
    // about.
    RecordingStartup startup(
        {"world PipelineManager_A", "world MapManager", "world CarManager", "world IncomeStats"});
    sw::LogCapture log;
    GameManager::Instance().Launcher();
    // A refusal does not stop the launcher: the managers after a missing one are still asked for.
    EXPECT_EQ(startup.asked, Prefixed("world ", kAllWorldManagers));
    EXPECT_EQ(Missing(log), Prefixed("世界管理器尚未接入:",
                                     {"LottoStageManager", "PipelineManager", "UnLockManager",
                                      "CounterManager", "FoodStoreManager", "OfficeManager",
                                      "PrestigeManager", "NPCManager", "OFFLINEManager"}));
    // The closing message comes even though nine managers are missing.
    EXPECT_TRUE(log.Contains(sw::LogLevel::Info, "world managers created"));
}

TEST(GameStartup, ThePlayStartRunsItsStepsInOrderAndLogsTheMissingOnce) {
    sw::World world;
    // Three of the nine steps are done, spread over the start, middle and end of the list, so the
    // six warnings have to skip over them correctly.
    RecordingStartup startup({"play CarManager.Init", "play YX_bgm", "play UIMain late"});
    sw::LogCapture log;
    RunPlayStart();
    EXPECT_EQ(startup.asked, Prefixed("play ", kAllPlayStartSteps));
    EXPECT_EQ(Missing(log),
              Prefixed("开局步骤尚未接入:",
                       {"UIMain", "OFFLINEManager", "UIMain offers", "MapManager.LateInit",
                        "GuideManager", "PipelineManager.UpdateMakeState"}));
    EXPECT_TRUE(log.Contains(sw::LogLevel::Info, "play started"));
}

// The answer to "start UILoading" decides who begins play. If it is false, start-up runs the play
// steps itself; if it is true, no play step is asked for at this point.
TEST(GameStartup, StartUpAsksItsServicesThenTheManagersThenPlaysUnlessTheLoadingPanelOpens) {
    struct Case {
        const char* what;
        std::set<std::string> does;
        Names missingStartSteps;
        bool playStarts;
    };
    const Case cases[] = {
        {"no loading panel", {"start Research"}, {"UIManager", "SDK", "UILoading"}, true},
        {"the loading panel opens",
         {"start UIManager", "start SDK", "start UILoading"},
         {"Research"},
         false},
    };
    for (const Case& c : cases) {
        sw::World world;
        RecordingStartup startup(c.does);
        sw::LogCapture log;
        world.CreateGameObject("GameEntry")->AddComponent<GameEntry>();
        // The four services come first, then the managers, and both are asked for in either case.
        // Only the play steps depend on the loading panel.
        Names expected = {"start UIManager", "start SDK", "start Research", "start UILoading"};
        for (const std::string& m : kAllWorldManagers)
            expected.push_back("world " + m);
        if (c.playStarts)
            for (const std::string& s : kAllPlayStartSteps)
                expected.push_back("play " + s);
        EXPECT_EQ(startup.asked, expected) << c.what;
        // Filtered by kind because neither case provides a manager or a play step, so their
        // warnings are in the same log.
        EXPECT_EQ(Missing(log, "启动步骤尚未接入:"),
                  Prefixed("启动步骤尚未接入:", c.missingStartSteps))
            << c.what;
        EXPECT_EQ(log.Contains("play started"), c.playStarts) << c.what;
    }
}

TEST(GameStartup, WithNothingServedEveryStepIsLoggedOnceInOrder) {
    sw::World world;
    sw::LogCapture log;
    world.CreateGameObject("GameEntry")->AddComponent<GameEntry>();
    Names expected = Prefixed("启动步骤尚未接入:", {"UIManager", "SDK", "Research", "UILoading"});
    for (const std::string& m : Prefixed("世界管理器尚未接入:", kAllWorldManagers))
        expected.push_back(m);
    for (const std::string& s : Prefixed("开局步骤尚未接入:", kAllPlayStartSteps))
        expected.push_back(s);
    // Comparing the whole list also catches a repeated warning.
    EXPECT_EQ(Missing(log), expected);
}

}  // namespace
}  // namespace Mirvane
