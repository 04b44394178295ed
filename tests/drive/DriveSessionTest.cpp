// The real executable driven from outside (--drive): a session that buys a counter by tapping
// its price button, read back from the save; the same session twice on one seed; and a table of
// lines the channel refuses without ending the session.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

namespace Mirvane::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Path from the root object down, as the widgets answer spells it. The lookup, the tap and the
// reported hit all compare this exact text, so a renamed object in the scene breaks them together.
constexpr const char* kPriceButton =
    "Shop/SalesFloor/Counters/CounterStand_2/Counter_2/UnlockWorldUI/bntUnlocked";

fs::path TempDir(const std::string& tag) {
    // The process id keeps two runs of the tests apart and the tag keeps the folders of one run
    // apart. Clearing first removes what an earlier process with the same id may have left.
    fs::path d = fs::temp_directory_path() / ("sw-drive-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Reads or writes the save in the folder, in a world of its own (written when it ends).
template <class F>
void WithSave(const fs::path& save, F use) {
    // This opens the save inside the test process, so it is used only before a game is started on
    // the folder or after that game has ended.
    sw::World world;
    sw::Resources::SetDataDir(SW_ASSETS_DIR);
    GameDataManager& data = GameDataManager::Instance();
    data.SetBackend(std::make_unique<PrefStoreBackend>(sw::PrefStore::Open(save)));
    use(data);
}

// A shop past its first tutorial with money for the second counter.
fs::path SaveWithMoney(const std::string& tag) {
    fs::path save = TempDir(tag);
    WithSave(save, [](GameDataManager& data) {
        data.SetBool("FinishGuidance", true);
        data.SetBool("FirstCreate", true);
        data.SetDouble("Money", 1000);
    });
    return save;
}

// The seed and the folder are the only things that differ between sessions. DriveProcess puts the
// binary and `--drive` in front of these.
std::vector<std::string> Args(const fs::path& save, const std::string& seed) {
    return {"--headless", "--seed", seed, "--save-dir", save.string(), "--data-dir", SW_ASSETS_DIR};
}

json Send(DriveProcess& game, const json& request) {
    std::string line = game.Send(request.dump());
    // With exceptions off, a bad line becomes a discarded value and the check below can print it.
    // A game that died or hung gives "" from ReadLine, which ends up here too.
    json answer = json::parse(line, nullptr, false);
    EXPECT_FALSE(answer.is_discarded()) << "not one JSON line: '" << line << "'";
    return answer;
}

TEST(DriveSession, ATapOnThePriceButtonBuysTheCounterAndTheEndOfInputSavesIt) {
    fs::path save = SaveWithMoney("buy");
    {
        // The inner block ends the process before the save is opened again below. The log shares
        // the save's folder and goes away with it.
        DriveProcess game(Args(save, "1"), save / "log.txt");
        ASSERT_TRUE(Send(game, {{"cmd", "step"}, {"seconds", 4}})["ok"]);
        json widgets = Send(game, {{"cmd", "widgets"}});
        // The pointer leads into `widgets`, so that answer must stay alive while `button` is used.
        const json* button = FindPath(widgets["widgets"], kPriceButton);
        ASSERT_NE(button, nullptr) << widgets.dump(1);
        EXPECT_EQ((*button)["enabled"], true);

        json tap = Send(game, {{"cmd", "tap"}, {"path", kPriceButton}});
        ASSERT_TRUE(tap["ok"]) << tap;
        // The answer names the widget that took the tap. Comparing it with the path asked for
        // catches another widget lying over the button.
        EXPECT_EQ(tap["hit"], kPriceButton);
        Send(game, {{"cmd", "step"}, {"seconds", 1}});
        // "Nope" is a key that is not stored: it must come back as null within a good answer, not
        // turn the whole request into an error.
        json got = Send(game, {{"cmd", "get"}, {"keys", {"CounterUnlockLevel", "Money", "Nope"}}});
        ASSERT_TRUE(got["ok"]) << got;
        EXPECT_EQ(got["values"]["CounterUnlockLevel"], 2) << got;
        // Money is answered as text, hence the conversion. Only a drop below the starting 1000 is
        // checked, so the counter's price is not fixed here.
        EXPECT_LT(std::stod(got["values"]["Money"].get<std::string>()), 1000) << got;
        EXPECT_TRUE(got["values"]["Nope"].is_null());

        json again = Send(game, {{"cmd", "tap"}, {"path", kPriceButton}});
        EXPECT_EQ(again["error"], std::string("tap: no widget at '") + kPriceButton + "'")
            << "the bought counter's price button is gone: " << again;

        std::string rest;
        // Wait closes the input first, which is what ends this session, then drains the output. It
        // returns the raw wait status, so the exit code has to be unpacked from it.
        const int status = game.Wait(&rest);  // the script ends without a quit
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(rest, "") << "standard output carries the answers alone";
    }
    // The process is gone, so this value can only come from the files it wrote.
    WithSave(save, [](GameDataManager& data) { EXPECT_EQ(data.GetInt("CounterUnlockLevel"), 2); });
    fs::remove_all(save);
}

// The session's answers, machine figures (what the run cost this computer) left out.
std::vector<json> PlayScript(const std::string& tag) {
    // Each play gets a fresh folder with the same starting save. With the seed also fixed, nothing
    // from the first play can reach the second.
    fs::path save = SaveWithMoney(tag);
    DriveProcess game(Args(save, "3"), save / "log.txt");
    const std::vector<json> script = {
        {{"cmd", "step"}, {"seconds", 3}},
        {{"cmd", "widgets"}},
        {{"cmd", "tap"}, {"path", kPriceButton}},
        {{"cmd", "tap_world"}, {"object", "Counter_1"}},
        {{"cmd", "step"}, {"seconds", 20}},
        {{"cmd", "texts"}},
        {{"cmd", "keys"}, {"prefix", "Counter"}},
        {{"cmd", "get"}, {"keys", {"Money", "CounterUnlockLevel", "BuildDate"}}},
        {{"cmd", "clock"}, {"advance", 3600}},
        {{"cmd", "timescale"}, {"value", 2}},
        {{"cmd", "step"}, {"seconds", 5}},
        {{"cmd", "summary"}},
        {{"cmd", "quit"}},
    };
    std::vector<json> answers;
    for (const json& line : script) {
        json answer = Send(game, line);
        EXPECT_EQ(answer["ok"], true) << line << " answered " << answer;
        // Only the summary answer has these figures. They vary from run to run on one machine and
        // would make equal sessions compare as different.
        if (answer.contains("summary"))
            for (const char* machine : {"wall_seconds", "logic_ms", "frame_ms", "peak_rss_mb"})
                answer["summary"].erase(machine);
        answers.push_back(std::move(answer));
    }
    // A raw status of 0 means a normal exit with code 0, so no unpacking is needed. A death by
    // signal would give a nonzero value.
    EXPECT_EQ(game.Wait(), 0);
    fs::remove_all(save);
    return answers;
}

TEST(DriveSession, OneSeedPlaysTheSameSessionTheSameWay) {
    const std::vector<json> first = PlayScript("first");
    const std::vector<json> second = PlayScript("second");
    // Stops here on a length mismatch, since the loop below indexes both lists by the first one's
    // size.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << "answer " << i;
    // Answer 11 is the summary, counting from 0, so a request added to the script before it moves
    // this index. The steps come to 3 + 20 + 2 * 5 = 33 game seconds; without the time scale they
    // would be 28.
    EXPECT_GT(first[11]["summary"]["game_seconds"].get<double>(), 30)
        << "the steps ran, and the time scale doubled the last";
}

TEST(DriveSession, BadLinesAreAnsweredAndTheSessionGoesOn) {
    fs::path save = SaveWithMoney("bad");
    // One process takes all the cases, so a line that ended the session would also fail the ones
    // after it.
    DriveProcess game(Args(save, "1"), save / "log.txt");
    struct Case {
        std::string line;
        // Only the start of the expected message. The unknown command case stops inside the list
        // of known names, so names after that point are left open.
        std::string error;
    };
    const Case cases[] = {
        {"", "empty line"},
        {"{not json", "not JSON: {not json"},
        {"[1, 2]", "not a JSON object"},
        {R"({"seconds": 1})", "missing field 'cmd'"},
        {R"({"cmd": 5})", "'cmd' must be a string"},
        {R"({"cmd": "fly"})", "unknown command 'fly' (known: clock, drag, get, "},
        {R"({"cmd": "step"})", "step: missing field 'seconds'"},
        {R"({"cmd": "step", "seconds": "two"})", "step: 'seconds' must be a number"},
        {R"({"cmd": "step", "seconds": -1})", "step: 'seconds' must be at least 0"},
        {R"({"cmd": "step", "seconds": 1e9})", "step: at most 86400 seconds a step"},
        {R"({"cmd": "tap"})", "tap: a 'path' or an 'x' and 'y' is needed"},
        {R"({"cmd": "tap", "x": 5000, "y": 10})",
         "tap: point [5000, 10] is off the screen (1080x1920)"},
        {R"({"cmd": "tap", "path": "Nowhere/Btn"})", "tap: no widget at 'Nowhere/Btn'"},
        {R"({"cmd": "hold", "path": 3, "seconds": 1})", "hold: a widget path or an [x, y] point"},
        {R"({"cmd": "key", "name": "Hyper"})", "key: no key named 'Hyper'"},
        {R"({"cmd": "tap_world"})", "tap_world: missing field 'object'"},
        {R"({"cmd": "get", "keys": "Money"})", "get: 'keys' must be a list of strings"},
        {R"({"cmd": "clock"})", "clock: missing field 'advance'"},
        {R"({"cmd": "timescale", "value": -2})", "timescale: 'value' must be at least 0"},
        {R"({"cmd": "screenshot", "file": "/tmp/x.png"})", "screenshot: no GL context (headless)"},
    };
    for (const Case& c : cases) {
        // Sent raw, because the helper above takes a json value and could not produce a line such
        // as `{not json`.
        std::string line = game.Send(c.line);
        json answer = json::parse(line, nullptr, false);
        ASSERT_FALSE(answer.is_discarded()) << c.line << " answered '" << line << "'";
        EXPECT_EQ(answer["ok"], false) << c.line;
        // Searching backwards from position 0 can match only at the start, so 0 means "begins
        // with". An answer without an error gives "" and fails.
        EXPECT_EQ(answer.value("error", "").rfind(c.error, 0), 0u)
            << c.line << " answered " << answer;
    }
    json refused = Send(game, {{"cmd", "fly"}, {"id", 7}});
    EXPECT_EQ(refused["id"], 7) << "an answer carries its request's id";

    json step = Send(game, {{"cmd", "step"}, {"seconds", 0.5}});
    EXPECT_EQ(step["ok"], true) << step;
    // Half a second makes 30 frames, so a step runs at 60 frames a second.
    EXPECT_EQ(step["frames"], 30);
    EXPECT_TRUE(Send(game, {{"cmd", "key"}, {"name", "Escape"}})["ok"]);
    EXPECT_EQ(Send(game, {{"cmd", "quit"}})["quit"], true);
    std::string rest;
    const int status = game.Wait(&rest);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Nothing may be left over: a request answered with two lines would have shifted the later
    // answers and left one here.
    EXPECT_EQ(rest, "");
    fs::remove_all(save);
}

}  // namespace
}  // namespace Mirvane::test
