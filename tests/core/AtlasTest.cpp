/*
 * Writes two small atlas files to a temporary data folder, loads them through AtlasManager and
 * looks sprites up by atlas and name. The data folder has to be set before LoadAll, which reads
 * the atlases from it. Log captures separate the errors of loading from those of the later
 * lookups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/AtlasManager.h"
#include "platform/framework/Resources.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

namespace fs = std::filesystem;

TEST(Atlases, SpritesComeFromTheirAtlasAndAMissingAtlasIsAnError) {
    fs::path dir = fs::temp_directory_path() / ("sw-atlas-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Atlases");
    std::ofstream(dir / "Atlases" / "MainUIAtlas.json")
        << R"({"texture": "MainUIAtlas.png", "width": 256, "height": 256,
               "sprites": {"Bt_zy_green": {"x": 8, "y": 16, "w": 120, "h": 48, "border": [12, 12, 12, 12]}}})";
    std::ofstream(dir / "Atlases" / "TaskAtlas.json") << R"({"sprites": {"bad": {"x": 1}}})";
    sw::Resources::SetDataDir(dir);
    sw::World world;
    AtlasManager& atlases = AtlasManager::Instance();
    sw::LogCapture loading;
    atlases.LoadAll();
    // One bad sprite keeps the whole TaskAtlas out, while MainUIAtlas still loads.
    EXPECT_EQ(atlases.AtlasDatas.size(), 1u);
    EXPECT_TRUE(loading.Contains(sw::LogLevel::Error, "TaskAtlas"));  // a sprite with no size

    Sprite green = atlases.LoadSprite(AtlasType::MainUIAtlas,
                                      IconTool::GetBntIconName(true, AtlasType::MainUIAtlas));
    ASSERT_TRUE(green);
    EXPECT_EQ(green.rect->w, 120);
    EXPECT_EQ(green.rect->borderTop, 12);
    // A fresh capture starts here, so the TaskAtlas error does not count against the silent lookup
    // below.
    sw::LogCapture log;
    EXPECT_FALSE(atlases.LoadSprite(AtlasType::MainUIAtlas, "Nope"));
    EXPECT_EQ(log.Count(sw::LogLevel::Error), 0u);  // a missing sprite is silent
    EXPECT_FALSE(atlases.LoadSprite(AtlasType::FoodAtlas, "Food_1"));
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "找不到图集:FoodAtlas或者名为:Food_1的图片"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Mirvane
