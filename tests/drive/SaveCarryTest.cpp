// A save carried between two games through the real executable: one session buys a counter and
// exports its save from the settings by taps, `--import` takes the file into another player's
// save folder, and a session there reads back every stored value and the minutes of takings
// the first one had. A file that is no save is refused and leaves that folder's game alone.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/PrefStoreBackend.h"
#include "drive/DriveProcess.h"
#include "drive/WidgetList.h"
#include "platform/framework/Resources.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"

namespace Mirvane::test::save_carry {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kPriceButton =
    "Shop/SalesFloor/Counters/CounterStand_2/Counter_2/UnlockWorldUI/bntUnlocked";
constexpr const char* kSettingsButton = "UIMain/Bg/bntSettines";
constexpr const char* kExportButton = "UISettingPanel/Bg/bntExport";
constexpr int kImportRefusedExit = 5;

fs::path TempDir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("sw-carry-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Removes the folders when the test ends, failed or not.
struct RemovedAtEnd {
    std::vector<fs::path> folders;
    ~RemovedAtEnd() {
        for (const fs::path& folder : folders)
            fs::remove_all(folder);
    }
};

template <class F>
void WithSave(const fs::path& save, F use) {
    sw::World world;
    sw::Resources::SetDataDir(SW_ASSETS_DIR);
    GameDataManager& data = GameDataManager::Instance();
    data.SetBackend(std::make_unique<PrefStoreBackend>(sw::PrefStore::Open(save)));
    use(data);
}

// A shop past its tutorials; `money` tells two players' saves apart, `minutes` of
// takings give its statistics a history.
fs::path ShopSave(const std::string& tag, double money, int minutes) {
    fs::path save = TempDir(tag);
    WithSave(save, [&](GameDataManager& data) {
        // Past every tutorial stage, so a purchase starts none of them over the HUD.
        for (const char* stage :
             {"FinishGuidance", "ResearchGuidance", "LottoGuidance", "OfficeGuidance"})
            data.SetBool(stage, true);
        data.SetBool("FirstCreate", true);
        data.SetDouble("Money", money);
        for (int minute = 0; minute < minutes; ++minute)
            data.backend().SetHistoryRow(
                minute,
                R"({"counters":{"1":{"sold":)" + std::to_string(2 * minute) +
                    R"(,"visits":3}},"income":{"cards":)" + std::to_string(50 * minute) +
                    R"(.0,"food":4.0,"lotto":0.0,"offers":0.0,"other":0.0},"played":60.0})");
    });
    return save;
}

SaveBackend::History HistoryOf(const fs::path& save) {
    SaveBackend::History rows;
    WithSave(save, [&](GameDataManager& data) { rows = data.backend().history(); });
    return rows;
}

json Send(DriveProcess& game, const json& request) {
    std::string line = game.Send(request.dump());
    json answer = json::parse(line, nullptr, false);
    EXPECT_FALSE(answer.is_discarded()) << "not one JSON line: '" << line << "'";
    EXPECT_EQ(answer.value("ok", false), true) << request << " answered " << line;
    return answer;
}

// A tap that must land on the widget named, as a finger on it would.
void Tap(DriveProcess& game, const std::string& path) {
    const json tap = Send(game, {{"cmd", "tap"}, {"path", path}});
    EXPECT_EQ(tap.value("hit", json()), path) << tap;
}

std::vector<std::string> DriveArgs(const fs::path& save) {
    return {"--headless", "--seed", "1", "--save-dir", save.string(), "--data-dir", SW_ASSETS_DIR};
}

// Every stored key and its value, read through the channel.
json StoredValues(DriveProcess& game) {
    json names = Send(game, {{"cmd", "keys"}})["keys"];
    return Send(game, {{"cmd", "get"}, {"keys", names}})["values"];
}

// `scratchworks --import FILE` into the save folder; its exit status and standard output.
int Import(const fs::path& save, const fs::path& file, const fs::path& output) {
    std::vector<std::string> args = {SW_GAME_BINARY, "--import",   file.string(), "--save-dir",
                                     save.string(),  "--data-dir", SW_ASSETS_DIR};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, output.c_str(), O_WRONLY | O_APPEND, 0644);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Plays the exporting game: buys the second counter, exports from the settings; answers the
// file written into the documents folder and the values stored right after.
fs::path PlayAndExport(const fs::path& save, const fs::path& documents, json* stored) {
    ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    DriveProcess game(DriveArgs(save), save / "log.txt");
    ::unsetenv("XDG_DOCUMENTS_DIR");
    Send(game, {{"cmd", "step"}, {"seconds", 4}});
    Tap(game, kPriceButton);
    Send(game, {{"cmd", "step"}, {"seconds", 1}});
    Tap(game, kSettingsButton);
    Send(game, {{"cmd", "step"}, {"seconds", 0.5}});
    Tap(game, kExportButton);
    *stored = StoredValues(game);
    Send(game, {{"cmd", "step"}, {"seconds", 0.2}});
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(documents))
        written.push_back(entry.path());
    EXPECT_EQ(written.size(), 1u) << "one export, one file";
    if (written.empty())
        return {};
    const json texts = Send(game, {{"cmd", "texts"}})["texts"];
    EXPECT_NE(texts.dump().find(written[0].string()), std::string::npos)
        << "the toast says where the save went: " << texts.dump();
    Send(game, {{"cmd", "quit"}});
    EXPECT_EQ(game.Wait(), 0);
    return written[0];
}

TEST(SaveCarry, ASaveExportedByTapsImportsIntoAnotherGameWithEveryValueAndItsHistory) {
    const fs::path first = ShopSave("first", 1000, 30);
    const fs::path second = ShopSave("second", 7, 0);
    const fs::path documents = TempDir("documents");
    const RemovedAtEnd cleanup{{first, second, documents}};
    json exported;
    const fs::path file = PlayAndExport(first, documents, &exported);
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(exported["CounterUnlockLevel"], 2) << "the run's own purchase is in the export";

    ASSERT_EQ(Import(second, file, documents / "import.txt"), 0) << Read(documents / "import.txt");
    EXPECT_NE(Read(documents / "import.txt").find("imported"), std::string::npos);
    {
        // Read before any frame runs: the values as the file brought them.
        DriveProcess game(DriveArgs(second), second / "log.txt");
        const json imported = StoredValues(game);
        EXPECT_EQ(imported, exported) << "exported:\n"
                                      << exported.dump(1) << "\nimported:\n"
                                      << imported.dump(1);
        EXPECT_EQ(imported["Money"], exported["Money"]);
        Send(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Wait(), 0);
    }
    const SaveBackend::History carried = HistoryOf(second);
    const SaveBackend::History played = HistoryOf(first);
    ASSERT_GE(carried.size(), 30u);
    for (int minute = 0; minute < 30; ++minute)
        EXPECT_EQ(carried.at(minute), played.at(minute)) << "minute " << minute;
}

TEST(SaveCarry, AFileThatIsNoSaveIsRefusedAndTheGameThereIsKept) {
    const fs::path save = ShopSave("kept", 7, 3);
    const fs::path folder = TempDir("notes");
    const RemovedAtEnd cleanup{{save, folder}};
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"notes.txt", "my shop earned a lot today\n"},
        {"empty.db", ""},
        {"half.db", "SQLite format 3"},  // the header of a database and nothing after it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder / c.name) << c.content;
        EXPECT_EQ(Import(save, folder / c.name, folder / "import.txt"), kImportRefusedExit)
            << Read(folder / "import.txt");
        EXPECT_NE(Read(folder / "import.txt").find("import refused"), std::string::npos);
        WithSave(save, [](GameDataManager& data) { EXPECT_EQ(data.GetDouble("Money"), 7); });
        EXPECT_EQ(HistoryOf(save).size(), 3u);
    }
}

}  // namespace
}  // namespace Mirvane::test::save_carry
