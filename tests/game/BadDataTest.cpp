// The real executable refuses to start on broken shipped data: each case copies the shipped
// data, breaks one thing, and expects the exact line naming file, row and field, and exit 4.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

constexpr int kBadDataExit = 4;  // 3 is a save folder another game holds

// A case's own copy of the shipped assets. Paths given to its methods are relative to root, and
// edits are written back in place.
struct DataDir {
    fs::path root;

    void Json(const std::string& file, const std::function<void(json&)>& change) const {
        // The temporary input stream closes at the end of this statement, before the same file is
        // opened for writing and truncated below.
        json value = json::parse(std::ifstream(root / file));
        change(value);
        // The temporary stream flushes and closes at the semicolon, so the game started later
        // reads a complete file.
        std::ofstream(root / file) << value.dump(1);
    }
    // Edits raw text without parsing it, so untouched lines keep their numbers and an expected
    // message may quote one.
    void Text(const std::string& file, const std::function<void(std::string&)>& change) const {
        std::stringstream text;
        text << std::ifstream(root / file).rdbuf();
        std::string s = text.str();
        change(s);
        std::ofstream(root / file) << s;
    }
};

// Returns a reference into the parsed table, so assigning to a field changes the document that is
// written back. A missing row throws, so a case cannot go on without having broken anything.
json& Row(json& rows, const std::string& id) {
    for (auto& r : rows)
        if (r["ID"] == id)
            return r;
    throw std::runtime_error("fixture row missing: " + id);
}

// Looks at direct children only; a deeper node takes one nested call per level.
json& ChildNode(json& node, const std::string& name) {
    for (auto& c : node["children"])
        if (c["name"] == name)
            return c;
    throw std::runtime_error("fixture node missing: " + name);
}

// Changes the first occurrence only, and throws if there is none.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("fixture text missing: " + from);
    text.replace(at, from.size(), to);
}

// One way to break the data and the complaint it must cause. The name also becomes part of the
// test name and of the temp folder, so it has to be unique and made of letters, digits or
// underscores.
struct BadData {
    const char* name;
    std::function<void(const DataDir&)> breakIt;
    const char* says;  // the whole problem line after "scratchworks: bad data: "
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const BadData& bad, std::ostream* os) {
    *os << bad.name;
}

class RefusedAtStart : public ::testing::TestWithParam<BadData> {};

TEST_P(RefusedAtStart, NamingFileRowAndFieldWithExitFour) {
    // Process id and case name together keep test processes running side by side out of each
    // other's folders.
    fs::path base = fs::temp_directory_path() /
                    ("sw-baddata-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(base);
    fs::create_directories(base);
    DataDir data{base / "assets"};
    fs::copy(SW_ASSETS_DIR, data.root, fs::copy_options::recursive);
    GetParam().breakIt(data);

    // The save folder lies inside the case's own base, so no other game holds it and exit 3 cannot
    // stand in for the expected 4.
    sw::test::Child c =
        sw::test::Spawn({"--headless", "--seconds", "5", "--data-dir", data.root.string(),
                         "--save-dir", (base / "save").string()});
    // An empty marker never matches, so this reads until the child closes its output. It must come
    // before Wait, which closes the pipe; a child blocked on a full pipe would also never exit.
    std::string out = sw::test::ReadUntil(c, "");
    int status = sw::test::Wait(c);
    // Cleans up before the checks, because a failing ASSERT returns from the test at once.
    fs::remove_all(base);
    // The exit code means something only after a normal exit; a child killed by a signal, as
    // ReadUntil does at its time limit, stops here.
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), kBadDataExit) << out;
    // The prefix and the closing newline pin the message at both ends, so extra words after the
    // field's complaint fail the case.
    EXPECT_NE(out.find(std::string("scratchworks: bad data: ") + GetParam().says + "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("world managers created"), std::string::npos) << "play never starts";
}

// The expected lines quote row IDs, node paths and indices of the shipped data, so changing that
// data can mean changing a case here.
const BadData kCases[] = {
    {"SceneNameNotText",
     [](auto& d) { d.Json("Scenes/Main.json", [](json& s) { s["name"] = 5; }); },
     "Scenes/Main.json field name: must be text, not 5"},
    {"SceneComponentTypeNotText",
     [](auto& d) { d.Json("Scenes/Main.json", [](json& s) { s["components"][0]["type"] = 7; }); },
     "Scenes/Main.json node Shop field components[0].type: a component needs a \"type\" naming "
     "it, not 7"},
    {"NoCameraInScene",
     [](auto& d) {
         // Relies on the Camera being the first component of the node; the node itself stays in
         // the scene.
         d.Json("Scenes/Main.json", [](json& s) {
             json& camera = ChildNode(s, "Main Camera");
             camera["components"].erase(camera["components"].begin());
         });
     },
     "Scenes/Main.json field components: no Camera in the scene"},
    {"CustomerAnimationPathNotText",
     [](auto& d) {
         d.Json("Prefabs/NPC.json",
                [](json& n) { n["components"][0]["clips"][0]["tracks"][0]["path"] = 3; });
     },
     "Prefabs/NPC.json node NPC field components[0]: Animator: clip \"idle\" track 0: \"path\" "
     "must be text"},
    {"CarTemplateNameNotText",
     [](auto& d) { d.Json("Prefabs/Car.json", [](json& n) { n["name"] = 1; }); },
     "Prefabs/Car.json field name: must be text, not 1"},
    {"TemplateBadColour",
     [](auto& d) {
         d.Json("Prefabs/Car.json", [](json& n) {
             // One call per level, matching the path Car/Modle/Shadow/Pad in the expected line.
             ChildNode(ChildNode(ChildNode(n, "Modle"), "Shadow"),
                       "Pad")["components"][0]["color"] = "#zz";
         });
     },
     "Prefabs/Car.json node Car/Modle/Shadow/Pad field components[0]: MeshRenderer: bad color "
     "\"#zz\""},
    {"PanelUnknownComponent",
     [](auto& d) {
         // The new component lands at index 1, as the message says, only while the panel's root
         // has exactly one component.
         d.Json("Panels/UISample.json", [](json& p) {
             p["components"].push_back({{"type", "Warp"}});
         });
     },
     "Panels/UISample.json node UISample field components[1].type: unknown component type "
     "\"Warp\""},
    {"MissingTreeAttribute",
     [](auto& d) {
         d.Text("Trees/Customer.xml", [](std::string& t) { Replace(t, " winID=\"Lotto\"", ""); });
     },
     "Trees/Customer.xml line 9: \"JudgmentWin\" needs the attribute \"winID\""},
    {"ProduceTimeZero",
     [](auto& d) {
         d.Json("JsonData/Scratchcard.json",
                [](json& r) { Row(r, "Scratchcard_3")["ProduceTime"] = 0; });
     },
     "JsonData/Scratchcard.json row Scratchcard_3 field ProduceTime: must be positive, not 0"},
    {"ProduceTimeNegative",
     [](auto& d) {
         d.Json("JsonData/Scratchcard.json",
                [](json& r) { Row(r, "Scratchcard_3")["ProduceTime"] = -1.5; });
     },
     "JsonData/Scratchcard.json row Scratchcard_3 field ProduceTime: must be positive, not -1.5"},
    {"OddsZero",
     [](auto& d) {
         // The allowed range is open at 0 and closed at 1, so zero is the nearest refused value.
         d.Json("JsonData/Scratchcard.json", [](json& r) { Row(r, "Scratchcard_4")["Odds"] = 0; });
     },
     "JsonData/Scratchcard.json row Scratchcard_4 field Odds: must be in (0, 1]"},
    {"OddsNegative",
     [](auto& d) {
         d.Json("JsonData/Scratchcard.json",
                [](json& r) { Row(r, "Scratchcard_4")["Odds"] = -0.25; });
     },
     "JsonData/Scratchcard.json row Scratchcard_4 field Odds: must be in (0, 1]"},
    {"FacePriceZero",
     [](auto& d) {
         d.Json("JsonData/Scratchcard.json",
                [](json& r) { Row(r, "Scratchcard_5")["FacePrice"] = 0; });
     },
     "JsonData/Scratchcard.json row Scratchcard_5 field FacePrice: must be positive"},
    {"FacePriceNegative",
     [](auto& d) {
         d.Json("JsonData/Scratchcard.json",
                [](json& r) { Row(r, "Scratchcard_5")["FacePrice"] = -5; });
     },
     "JsonData/Scratchcard.json row Scratchcard_5 field FacePrice: must be positive"},
    {"BadCardColour",
     [](auto& d) {
         // Six digits is a valid length, so only the G makes this colour wrong.
         d.Json("JsonData/Scratchcard.json",
                [](json& r) { Row(r, "Scratchcard_2")["OutDyeColor"] = "#12345G"; });
     },
     "JsonData/Scratchcard.json row Scratchcard_2 field OutDyeColor: \"#12345G\" is not a colour "
     "(\"#RRGGBB\" or \"#RRGGBBAA\")"},
    {"UnknownCardTemplate",
     [](auto& d) {
         d.Json("JsonData/Scratchcard.json",
                [](json& r) { Row(r, "Scratchcard_1")["PipelineName"] = "ScratchcardL_9"; });
     },
     "JsonData/Scratchcard.json row Scratchcard_1 field PipelineName: \"ScratchcardL_9\" is not "
     "an object template in Prefabs/"},
    {"DuplicateId",
     [](auto& d) {
         // After the rename two rows are called Food_6, and the complaint names that shared ID
         // rather than Food_7.
         d.Json("JsonData/Food.json", [](json& r) { Row(r, "Food_7")["ID"] = "Food_6"; });
     },
     "JsonData/Food.json row Food_6 field ID: duplicate ID"},
    {"EmptyEquipmentTable",
     [](auto& d) { d.Json("JsonData/Equipment.json", [](json& r) { r = json::array(); }); },
     "JsonData/Equipment.json row Equipment_1 field ID: missing row"},
    {"DuplicateLocalizationKey",
     [](auto& d) {
         // Copies the first entry to index 1, hence "again at [1] (first at [0])".
         d.Json("JsonData/Localization.json", [](json& r) { r.insert(r.begin() + 1, r[0]); });
     },
     "JsonData/Localization.json row 不能越级解锁 field Key: defined again at [1] (first at [0])"},
    {"ResearchDurationZero",
     [](auto& d) {
         d.Json("JsonData/ResearchItem.json",
                [](json& r) { Row(r, "柜台1研究新刮刮乐1")["Duration"] = 0; });
     },
     "JsonData/ResearchItem.json row 柜台1研究新刮刮乐1 field Duration: must be positive, not 0"},
    {"TaskNeedCountZero",
     [](auto& d) {
         d.Json("JsonData/Task.json", [](json& r) { Row(r, "task_1")["NeedCount"] = 0; });
     },
     "JsonData/Task.json row task_1 field NeedCount: must be positive"},
    {"TableValueOfTheWrongType",
     [](auto& d) {
         // Here the row is named by its place in the array, [1] for Counter_2, not by its ID. The
         // line says the value is ignored, yet the start is still refused with exit 4.
         d.Json("JsonData/Counter.json",
                [](json& r) { Row(r, "Counter_2")["UnlockPrice"] = "cheap"; });
     },
     "JsonData/Counter.json row [1] field UnlockPrice: expected a whole number, found string "
     "\"cheap\"; value ignored"},
    {"EquipmentGrowthZero",
     [](auto& d) {
         d.Json("JsonData/Equipment.json",
                [](json& r) { Row(r, "Equipment_2")["AddMultiple"] = 0; });
     },
     "JsonData/Equipment.json row Equipment_2 field AddMultiple: must be positive, not 0"},
};

INSTANTIATE_TEST_SUITE_P(ShippedData, RefusedAtStart, ::testing::ValuesIn(kCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A start on data that passed its checks before skips them; the same data broken since is
// refused all the same.
TEST(CheckedBefore, DataBrokenAfterAPassedStartIsStillRefused) {
    fs::path base = fs::temp_directory_path() / ("sw-checkedbefore-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    DataDir data{base / "assets"};
    fs::copy(SW_ASSETS_DIR, data.root, fs::copy_options::recursive);
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Copied because the setenv below may invalidate the pointer from getenv. The pointer is later
    // tested only for null, which tells an unset variable from an empty one.
    const std::string savedCache = cache ? cache : "";
    ::setenv("XDG_CACHE_HOME", (base / "cache").c_str(), 1);
    struct Start {
        int exit = -1;
        std::string out;
    };
    // Each call runs the game on the same data, save and cache folders, so what one start records
    // is there for the next. The child inherits the redirected cache variable through environ.
    auto start = [&] {
        sw::test::Child c =
            sw::test::Spawn({"--headless", "--seconds", "1", "--data-dir", data.root.string(),
                             "--save-dir", (base / "save").string()});
        Start s;
        s.out = sw::test::ReadUntil(c, "");
        int status = sw::test::Wait(c);
        // A child that did not exit normally yields -1, which matches neither 0 nor kBadDataExit.
        s.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return s;
    };
    const std::string skipped = "this data passed them before; not checked again";

    // The cache folder is new, so this start has to run the checks and then leave its record for
    // the second one.
    Start first = start();
    EXPECT_EQ(first.exit, 0) << first.out;
    EXPECT_EQ(first.out.find(skipped), std::string::npos) << "new data is checked";
    EXPECT_TRUE(fs::exists(base / "cache" / "scratchworks" / "checked-data"));
    Start second = start();
    EXPECT_EQ(second.exit, 0) << second.out;
    EXPECT_NE(second.out.find(skipped), std::string::npos) << second.out;

    // Breaks the data after two good starts while the record stays in the cache, so the third
    // start must notice that the content differs.
    data.Json("JsonData/Equipment.json", [](json& r) { Row(r, "Equipment_2")["AddMultiple"] = 0; });
    Start broken = start();
    // Restores the variable only after the last start, since all three need the same cache folder.
    cache ? ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
    fs::remove_all(base);
    EXPECT_EQ(broken.exit, kBadDataExit) << broken.out;
    EXPECT_NE(broken.out.find("scratchworks: bad data: JsonData/Equipment.json row Equipment_2 "
                              "field AddMultiple: must be positive, not 0\n"),
              std::string::npos)
        << broken.out;
}

}  // namespace
