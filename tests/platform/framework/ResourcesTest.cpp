/*
 * Writes small data folders under the temp directory and checks how Resources finds, reads and
 * lists files in them. Resources is used through static calls, so its data folder and search
 * folders are shared by the tests in a process, and a test has to set the folders it depends on
 * before it loads. The later tests cover the order of lookup: the data folder first, then
 * generated or installed folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

struct ResourcesTest : ::testing::Test {
    // The process id keeps test programs running side by side apart; tests within one process
    // reuse the path, so TearDown must empty it.
    fs::path dir = fs::temp_directory_path() / ("sw-res-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir / "JsonData");
        std::ofstream(dir / "JsonData" / "Food.json") << "[{\"ID\":\"Food_1\"}]";
        std::ofstream(dir / "JsonData" / "Ads.json") << "[]";
        std::ofstream(dir / "secret.txt") << "x";
        ASSERT_TRUE(Resources::Init(dir));
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ResourcesTest, LoadsTextAndBytesByRelativePath) {
    auto text = Resources::LoadText("JsonData/Food.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "[{\"ID\":\"Food_1\"}]");
    auto bytes = Resources::LoadBytes("JsonData/Ads.json");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 2u);
    // The list comes back sorted, with Ads before Food although Food was written first, and its
    // entries can be passed straight back to the loaders.
    EXPECT_EQ(Resources::List("JsonData", ".json"),
              (std::vector<std::string>{"JsonData/Ads.json", "JsonData/Food.json"}));
}

TEST_F(ResourcesTest, AMissingFileIsAnErrorNamingItsPath) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("JsonData/Nope.json"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains((dir / "JsonData" / "Nope.json").string()));
}

TEST_F(ResourcesTest, PathsThatLeaveTheDataFolderAreRefused) {
    LogCapture log;
    // The first ".." only cancels JsonData; the second steps above the data folder. The absolute
    // path below would discard the data folder if simply joined to it.
    EXPECT_FALSE(Resources::LoadText("JsonData/../../etc/passwd"));
    EXPECT_FALSE(Resources::LoadText("/etc/passwd"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(ResourcesInit, AMissingExplicitFolderIsReported) {
    LogCapture log;
    EXPECT_FALSE(Resources::Init("/no/such/folder"));
    EXPECT_TRUE(log.Contains("/no/such/folder"));
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(ResourcesSearch, GeneratedFoldersFillInWhatTheDataFolderDoesNotShip) {
    namespace fs = std::filesystem;
    fs::path base = fs::temp_directory_path() / ("sw-search-" + std::to_string(::getpid()));
    fs::create_directories(base / "data" / "Atlases");
    fs::create_directories(base / "gen" / "Atlases");
    std::ofstream(base / "data" / "Atlases" / "Common.json") << "shipped";
    std::ofstream(base / "gen" / "Atlases" / "Common.json") << "generated";
    std::ofstream(base / "gen" / "Atlases" / "Food.json") << "generated food";
    Resources::SetDataDir(base / "data");
    // Starts from an empty search list, so only gen can supply what data lacks.
    Resources::ClearSearchDirs();
    Resources::AddSearchDir(base / "gen");
    EXPECT_EQ(*Resources::LoadText("Atlases/Common.json"), "shipped");
    EXPECT_EQ(*Resources::LoadText("Atlases/Food.json"), "generated food");
    // Common.json exists in both folders yet is listed once.
    EXPECT_EQ(Resources::List("Atlases", ".json"),
              (std::vector<std::string>{"Atlases/Common.json", "Atlases/Food.json"}));
    Resources::ClearSearchDirs();
    EXPECT_FALSE(Resources::Exists("Atlases/Food.json"));
    fs::remove_all(base);
}

// An installed game (bin/scratchworks beside share/scratchworks) plays on what was installed
// with it, from wherever it is started, and never on a build or source tree found on the machine.
TEST(ResourcesInit, AnInstalledGameFindsItsDataBesideItsBinFolder) {
    namespace fs = std::filesystem;
    fs::path prefix = fs::temp_directory_path() / ("sw-installed-" + std::to_string(::getpid()));
    fs::path data = prefix / "share" / "scratchworks";
    fs::create_directories(data / "JsonData");
    fs::create_directories(prefix / "bin");
    std::ofstream(data / "JsonData" / "Food.json") << "installed";
    {
        LogCapture log;
        // With no explicit folder, the data is found from the program's path:
        // prefix/bin/scratchworks leads to prefix/share/scratchworks. The program file itself is
        // never created here, so only its path matters.
        ASSERT_TRUE(Resources::Init({}, prefix / "bin" / "scratchworks"));
        // Both sides must be in resolved form, since the temp directory may itself be reached
        // through a symbolic link.
        EXPECT_EQ(Resources::DataDir(), fs::weakly_canonical(data));
        EXPECT_TRUE(log.Contains("data folder: " + fs::weakly_canonical(data).string()));
    }
    EXPECT_EQ(*Resources::LoadText("JsonData/Food.json"), "installed");
    // The build's generated atlases exist on this machine; the installed game does not see them.
    EXPECT_FALSE(Resources::Exists("Atlases/CommonAtlas.png"));
    // A modder's data folder still draws its atlases and sounds from the installed ones.
    fs::create_directories(prefix / "mod" / "JsonData");
    std::ofstream(data / "JsonData" / "Ads.json") << "installed ads";
    ASSERT_TRUE(Resources::Init(prefix / "mod", prefix / "bin" / "scratchworks"));
    // The mod's JsonData folder is empty, so this text can only come from the installed folder.
    EXPECT_EQ(*Resources::LoadText("JsonData/Ads.json"), "installed ads");
    fs::remove_all(prefix);
}

}  // namespace
}  // namespace sw
