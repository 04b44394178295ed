#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

struct ResourcesTest : ::testing::Test {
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
    Resources::ClearSearchDirs();
    Resources::AddSearchDir(base / "gen");
    EXPECT_EQ(*Resources::LoadText("Atlases/Common.json"), "shipped");
    EXPECT_EQ(*Resources::LoadText("Atlases/Food.json"), "generated food");
    EXPECT_EQ(Resources::List("Atlases", ".json"),
              (std::vector<std::string>{"Atlases/Common.json", "Atlases/Food.json"}));
    Resources::ClearSearchDirs();
    EXPECT_FALSE(Resources::Exists("Atlases/Food.json"));
    fs::remove_all(base);
}

}  // namespace
}  // namespace sw
