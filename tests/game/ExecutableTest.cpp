/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its printed
 * output and the save folder it leaves behind. A test starts the child with Spawn, collects output
 * with ReadUntil and reaps it with Wait, in that order. Tests that need a particular starting
 * state first write a save in this process through PastTutorialSave, which has to be gone before
 * the child starts, because the save is written when its world ends. RunAndSummarise turns the
 * child's summary line into JSON, which the later tests compare with what they put into the save.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/PrefStoreBackend.h"
#include "core/Save.h"
#include "game/ChildProcess.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"
#include "production/PipelineManager.h"
#include "production/ProductionIds.h"

namespace {

namespace fs = std::filesystem;
using sw::test::Child;
using sw::test::ReadUntil;
using sw::test::Spawn;
using sw::test::Wait;

// The process id in the name keeps two test programs running at once out of each other's folders.
// A leftover of the same name is removed, but the folder is not created: a caller that needs it to
// exist makes it, and one test relies on it being absent.
fs::path TempDir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("sw-exe-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    return d;
}

TEST(Executable, BadOptionsExitTwoWithAOneLineMessage) {
    for (const char* bad : {"--bogus", "--seconds=abc"}) {
        Child c = Spawn({bad});
        std::string out = ReadUntil(c, "");
        int status = Wait(c);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << bad;
        // Nine characters is the length of --seconds, so --seconds=abc is looked for without its
        // value, while --bogus is shorter and is looked for whole.
        EXPECT_NE(out.find(std::string(bad).substr(0, 9)), std::string::npos) << out;
    }
}

// Options the game refuses before it touches anything: exit 2 and one line naming the option.
TEST(Executable, OptionsThatCannotWorkAreRefusedWithExitTwo) {
    fs::path empty = TempDir("no-data");
    fs::create_directories(empty);
    fs::path missing = TempDir("no-folder");  // never created
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Each row is the extra arguments and a piece of the expected message. The repeats include one
    // option in both its equals and its spaced form, and -h followed by --help, which has to count
    // as --help twice.
    const Case cases[] = {
        {{"--data-dir", "/nonexistent"}, "--data-dir: no folder /nonexistent"},
        {{"--data-dir", empty.string()}, "holds no game data"},
        {{"--screenshot", (missing / "x.png").string()}, "--screenshot: no folder"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--save-dir=/tmp/a", "--save-dir", "/tmp/b"}, "--save-dir is given twice"},
        {{"-h", "--help"}, "--help is given twice"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--seconds", "1"};
        // The row that repeats --headless brings both copies itself, so the common start leaves it
        // out; otherwise the child would get three.
        if (c.args[0] == "--headless")
            args = {"--seconds", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Child child = Spawn(args);
        std::string out = ReadUntil(child, "");
        int status = Wait(child);
        ASSERT_TRUE(WIFEXITED(status)) << c.args[0];
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.args[0] << ": " << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
    EXPECT_FALSE(fs::exists(missing)) << "the screenshot's folder was created";
    fs::remove_all(empty);
}

TEST(Executable, ASecondGameOnTheSameSaveFolderRefusesUntilTheFirstIsGone) {
    fs::path save = TempDir("second");
    const std::vector<std::string> args = {"--headless",  "--seconds",  "100000",     "--save-dir",
                                           save.string(), "--data-dir", SW_ASSETS_DIR};
    Child first = Spawn(args);
    // Waiting for this line lets the first game get well into its start before the second begins;
    // started together, either of them might be the one refused.
    std::string out = ReadUntil(first, "world managers created");
    ASSERT_NE(out.find("world managers created"), std::string::npos) << out;

    Child second = Spawn(args);
    std::string refused = ReadUntil(second, "");
    int status = Wait(second);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << refused;
    EXPECT_EQ(refused, "scratchworks: another game is running on the save folder " + save.string() +
                           "; close it first\n");

    // The kernel lets go of the folder when the first game dies, however it dies.
    kill(first.pid, SIGKILL);
    // The kill only sends the signal. Waiting makes sure the process is gone, and its hold on the
    // folder with it, before the third game starts.
    Wait(first);
    Child third = Spawn(
        {"--headless", "--seconds", "1", "--save-dir", save.string(), "--data-dir", SW_ASSETS_DIR});
    out = ReadUntil(third, "");
    status = Wait(third);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    fs::remove_all(save);
}

TEST(Executable, AHeadlessRunStartsTheGameAndSummarisesTenMinutes) {
    fs::path save = TempDir("summary");
    Child c = Spawn({"--headless", "--seconds", "600", "--summary", "--save-dir", save.string(),
                     "--data-dir", SW_ASSETS_DIR});
    std::string out = ReadUntil(c, "");
    int status = Wait(c);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("最终设备评级:"), std::string::npos) << out;
    // Ten minutes are 600 s, and 36000 frames over 600 s is 60 frames for each second of game
    // time.
    EXPECT_NE(out.find("\"frames\":36000"), std::string::npos) << out;
    fs::remove_all(save);
}

// --import: a played save exported from one folder replaces another's; anything else is
// refused with exit 5, a line saying why, and the current save byte for byte as it was.
TEST(Executable, ImportTakesAnExportedSaveAndRefusesEverythingElse) {
    fs::path played = TempDir("import-played"), current = TempDir("import-current");
    fs::path files = TempDir("import-files");
    fs::create_directories(files);
    for (const auto& [dir, seconds] : {std::pair{played, "150"}, std::pair{current, "5"}}) {
        Child c = Spawn({"--headless", "--seconds", seconds, "--save-dir", dir.string(),
                         "--data-dir", SW_ASSETS_DIR});
        std::string out = ReadUntil(c, "");
        ASSERT_EQ(WEXITSTATUS(Wait(c)), 0) << out;
    }
    std::string played_money;
    fs::path exported = files / "exported.db";
    {
        auto store = sw::PrefStore::Open(played);
        played_money = store->GetString("Money");
        EXPECT_FALSE(store->history().empty()) << "two minutes of play are in the history";
        std::string error;
        ASSERT_TRUE(store->ExportTo(exported, error)) << error;
    }
    // Writes a database with SQLite directly, past PrefStore, so that the file can hold what is to
    // be refused. The returned path goes into the table of cases.
    auto raw = [&](const char* name, const char* sql) {
        fs::path file = files / name;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return file;
    };
    fs::path noise = files / "noise.db";
    std::ofstream(noise) << std::string(5000, 'x');
    const fs::path save = current / sw::PrefStore::kFileName;
    // The two handmade databases share one prefs table: the first adds a second table to it, the
    // other a row whose value is the text NaN. The save itself is a file the game wrote, so it has
    // to be refused for being the very file the import would replace.
    struct Case {
        const char* what;
        fs::path file;
    } cases[] = {
        {"not SQLite", noise},
        {"a foreign table", raw("foreign.db",
                                "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                                "value); CREATE TABLE cheats(x);")},
        {"a bad value", raw("nan.db",
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                            "value); INSERT INTO prefs VALUES('Money', 2, 'NaN');")},
        {"the save itself", save},
        {"a missing file", files / "missing.db"},
    };
    // Reads the file as raw bytes. A file that cannot be opened reads as empty, so a save deleted
    // by a refused import would differ from the copy taken before.
    auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes(save);
    for (const Case& c : cases) {
        Child child = Spawn({"--save-dir", current.string(), "--import", c.file.string()});
        std::string out = ReadUntil(child, "");
        int status = Wait(child);
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), 5) << c.what << ": " << out;
        EXPECT_NE(out.find("import refused"), std::string::npos) << c.what << ": " << out;
        EXPECT_EQ(bytes(save), before) << c.what;
    }
    // The good import comes last because it changes the current save, which the cases above
    // compare with its earlier bytes.
    Child good = Spawn({"--save-dir", current.string(), "--import", exported.string()});
    std::string out = ReadUntil(good, "");
    EXPECT_EQ(WEXITSTATUS(Wait(good)), 0) << out;
    EXPECT_EQ(sw::PrefStore::Open(current)->GetString("Money"), played_money);
    for (const fs::path& dir : {played, current, files})
        fs::remove_all(dir);
}

TEST(Executable, ASaveKilledMidRunOpensClean) {
    fs::path save = TempDir("kill");
    // The folder is kept between rounds, so the second and third games start on a save that a
    // killed game left behind.
    for (int round = 0; round < 3; ++round) {
        Child c = Spawn({"--headless", "--seconds", "100000", "--save-dir", save.string(),
                         "--data-dir", SW_ASSETS_DIR});
        std::string out = ReadUntil(c, "world managers created");
        ASSERT_NE(out.find("world managers created"), std::string::npos) << out;
        kill(c.pid, SIGKILL);
        int status = Wait(c);
        EXPECT_TRUE(WIFSIGNALED(status));
        sw::LogCapture log;
        auto store = sw::PrefStore::Open(save);
        EXPECT_NE(store->openReport().status, sw::PrefStore::OpenStatus::Recovered) << round;
        EXPECT_NE(store->openReport().status, sw::PrefStore::OpenStatus::Unsaved) << round;
        EXPECT_EQ(log.Count(sw::LogLevel::Error), 0u) << round;
    }
    fs::remove_all(save);
}

TEST(Executable, TerminatingTheGameWritesItsSaveFirst) {
    fs::path save = TempDir("term");
    Child c = Spawn({"--headless", "--seconds", "100000", "--save-dir", save.string(), "--data-dir",
                     SW_ASSETS_DIR});
    std::string out = ReadUntil(c, "world managers created");
    ASSERT_NE(out.find("world managers created"), std::string::npos) << out;
    kill(c.pid, SIGTERM);
    int status = Wait(c);
    // SIGTERM left to its default would end the process by signal and fail this check, so the game
    // has to catch it and return in the ordinary way.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto store = sw::PrefStore::Open(save);
    // The start-up resets of a first launch were written before the game closed.
    EXPECT_TRUE(store->HasKey("UnlockResearch"));
    EXPECT_TRUE(store->HasKey("OfficeBegin"));
    store.reset();  // the database closes before its folder goes
    std::error_code ignored;
    fs::remove_all(save, ignored);
}

// The game's save in that folder, opened in a world of the shipped data, past the first
// tutorial. Written when the world ends.
class PastTutorialSave {
public:
    // The member world_ is built before this body runs, so the managers used here already have a
    // world. The backend has to be set before the two flags, or they would not go to this folder's
    // store. A child may start on the folder only after this object is destroyed.
    explicit PastTutorialSave(const fs::path& save) {
        sw::Resources::SetDataDir(SW_ASSETS_DIR);
        Mirvane::GameDataManager& data = Mirvane::GameDataManager::Instance();
        data.SetBackend(std::make_unique<Mirvane::PrefStoreBackend>(sw::PrefStore::Open(save)));
        data.SetBool(std::string(Mirvane::keys::FinishGuidance.info.name), true);
        data.SetBool(std::string(Mirvane::keys::FirstCreate.info.name), true);
    }

private:
    sw::World world_;
};

// A save with one order on line 1, placed as the order panel places it. Answers the seconds
// the order is planned to take.
double SaveWithAnOrder(const fs::path& save, int count) {
    PastTutorialSave open(save);
    Mirvane::DataManager::Instance().SetMoney(1e6);
    // Called only to bring the manager into being: it has to exist before the event is sent in
    // order to receive it.
    PipelineManager::Instance();
    Mirvane::EventManager::Instance().Send(Mirvane::EventID::MakeScratchcard,
                                           {Mirvane::MakeID::Begin, Mirvane::PipelineID::Pipeline_1,
                                            Mirvane::ScratchcardID::Scratchcard_1, count});
    return PipelineManager::MakeScratchcardTime(Mirvane::PipelineID::Pipeline_1,
                                                Mirvane::ScratchcardID::Scratchcard_1);
}

// The summary line of a headless run of that many seconds on the save.
nlohmann::json RunAndSummarise(const fs::path& save, double seconds,
                               const std::vector<std::string>& more = {}) {
    // The length is passed in whole seconds with the fraction dropped, so 31.7 runs for 31.
    std::vector<std::string> args = {
        "--headless", "--seconds",  std::to_string(static_cast<int>(seconds)),
        "--summary",  "--save-dir", save.string(),
        "--data-dir", SW_ASSETS_DIR};
    args.insert(args.end(), more.begin(), more.end());
    Child c = Spawn(args);
    std::string out = ReadUntil(c, "");
    int status = Wait(c);
    // An ASSERT cannot be used in a function that returns a value, so after a failure here the
    // parsing still goes on and the caller has to check what it gets.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    // Finds the last line that begins with a brace, so log lines before the summary do no harm.
    // Take the text a, newline, {x}, newline: the match is at 1 and the next newline at 5, so
    // three characters are taken from 2, which is {x}.
    size_t at = out.rfind("\n{");
    if (at == std::string::npos)
        return {};
    // With exceptions turned off, text that is not JSON gives a discarded value, on which contains
    // answers false, as it does on the null returned above.
    return nlohmann::json::parse(out.substr(at + 1, out.find('\n', at + 1) - at - 1), nullptr,
                                 false);
}

// Adds up the cards of one line in both places where made cards may lie. Both lists have to be in
// the summary: the object is const, so indexing it does not add a missing one.
int Made(const nlohmann::json& line) {
    int made = 0;
    for (const char* place : {"shelf", "finished"})
        for (const auto& batch : line[place])
            made += batch["stock"].get<int>();
    return made;
}

TEST(Executable, ADestroyedSaveComesBackFromItsBackupAndTheSummaryTellsThePlayer) {
    fs::path save = TempDir("restore");
    {
        PastTutorialSave open(save);
        Mirvane::DataManager::Instance().SetMoney(482);
    }
    RunAndSummarise(save, 1);  // this launch backs the save up
    {
        std::ofstream destroyed(save / sw::PrefStore::kFileName, std::ios::binary);
        destroyed << std::string(8192, 'x');
    }
    nlohmann::json run = RunAndSummarise(save, 1);
    ASSERT_TRUE(run.contains("save")) << run.dump();
    EXPECT_EQ(run["save"]["status"], "restored") << run.dump();
    ASSERT_EQ(run["save"]["notices"].size(), 1u) << run.dump();
    EXPECT_NE(run["save"]["notices"][0].get<std::string>().find("已恢复到"), std::string::npos);
    EXPECT_DOUBLE_EQ(run["wallet"]["money"].get<double>(), 482) << run.dump();
    // A second launch after the restore has to find an ordinary save; if the restore had not
    // lasted, it would be restored and announced again.
    nlohmann::json next = RunAndSummarise(save, 1);
    EXPECT_EQ(next["save"]["status"], "opened");
    EXPECT_TRUE(next["save"]["notices"].empty()) << "told once";
    fs::remove_all(save);
}

TEST(Executable, AnOrderRunsInAHeadlessRunAndFinishesAtItsPlannedTime) {
    const int count = 100;
    fs::path halfway = TempDir("order-half");
    const double planned = SaveWithAnOrder(halfway, count);
    ASSERT_GT(planned, 20);
    nlohmann::json half = RunAndSummarise(halfway, planned / 2);
    ASSERT_TRUE(half.contains("lines")) << half.dump();
    const nlohmann::json& line = half["lines"][0];
    ASSERT_EQ(line["orders"].size(), 1u) << line.dump();
    EXPECT_EQ(line["orders"][0]["state"], "running");
    // Half the time, half the cards (a card or two either way for the start-up and the clock).
    EXPECT_NEAR(line["orders"][0]["remaining"].get<int>(), count / 2, 3) << line.dump();

    fs::path whole = TempDir("order-whole");
    // The first run has already worked on the other order, so this one starts afresh. Both are
    // placed alike, so the time planned for the first serves here too.
    SaveWithAnOrder(whole, count);
    nlohmann::json done = RunAndSummarise(whole, planned + 3);
    const nlohmann::json& finished = done["lines"][0];
    EXPECT_TRUE(finished["orders"].empty()) << finished.dump();
    EXPECT_EQ(Made(finished), count) << finished.dump();
    fs::remove_all(halfway);
    fs::remove_all(whole);
}

// A save whose first counter has cards on its shelf and no money.
void SaveWithAStockedCounter(const fs::path& save, int cards) {
    PastTutorialSave open(save);
    Mirvane::GameDataManager& data = Mirvane::GameDataManager::Instance();
    data.SetInt(Mirvane::Save::Name(Mirvane::keys::MakeScratchcardCount.info, "Pipeline_1",
                                    "Scratchcard_1"),
                cards);
    data.SetBool(Mirvane::Save::Name(Mirvane::keys::GetPut.info, "Pipeline_1", "Scratchcard_1"),
                 true);
    // From nothing, the wallet at the end of a run is the same as the money earned in it, which
    // the shop test relies on.
    Mirvane::DataManager::Instance().SetMoney(0);
}

TEST(Executable, FiveMinutesOfAStockedShopSellToCarloadsOfCustomers) {
    fs::path save = TempDir("floor");
    const int stock = 5000;
    SaveWithAStockedCounter(save, stock);
    nlohmann::json run = RunAndSummarise(save, 300);
    ASSERT_TRUE(run.contains("floor")) << run.dump();
    const nlohmann::json& floor = run["floor"];
    // A car comes every 4 s while the lot (four cars at the first office level) has room.
    EXPECT_GE(floor["visits"].get<int>(), 10) << floor.dump();
    EXPECT_GT(floor["bills_paid"].get<int>(), 0) << floor.dump();
    EXPECT_GT(floor["cards_sold"].get<int>(), floor["bills_paid"].get<int>()) << floor.dump();
    // The wallet grew by exactly the bills, and the shelf lost exactly the cards sold.
    EXPECT_DOUBLE_EQ(run["wallet"]["money"].get<double>(), floor["money_earned"].get<double>());
    int shelf = 0;
    for (const auto& batch : run["lines"][0]["shelf"])
        shelf += batch["stock"].get<int>();
    EXPECT_EQ(shelf, stock - floor["cards_sold"].get<int>()) << run["lines"][0].dump();
    EXPECT_LE(floor["cars"]["parked"].get<int>(), floor["cars"]["allowed"].get<int>());
    fs::remove_all(save);
}

// A seed makes a headless run repeat: two runs of the same stocked shop print the same summary,
// apart from what the machine's speed decides (the cost and memory figures).
TEST(Executable, TwoHeadlessRunsWithOneSeedPrintTheSameSummary) {
    nlohmann::json runs[2];
    for (int i = 0; i < 2; ++i) {
        fs::path save = TempDir("seed-" + std::to_string(i));
        SaveWithAStockedCounter(save, 500);
        runs[i] = RunAndSummarise(save, 120, {"--seed", "77"});
        fs::remove_all(save);
        ASSERT_TRUE(runs[i].contains("floor")) << runs[i].dump();
        // What is erased here is left out of the comparison, and everything else has to match. A
        // new summary figure that depends on the machine has to be added to this list.
        for (const char* timing : {"wall_seconds", "logic_ms", "frame_ms", "peak_rss_mb"})
            runs[i].erase(timing);
    }
    EXPECT_GT(runs[0]["floor"]["visits"].get<int>(), 0) << "customers came, drawing on the seed";
    EXPECT_EQ(runs[0], runs[1]) << runs[0].dump() << "\n" << runs[1].dump();
}

}  // namespace
