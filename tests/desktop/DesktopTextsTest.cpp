// Every text the desktop game and its statistics show is written in each language the
// settings offer, keeping the place its path or error is filled in: the window's title, the
// mute tips, the menu entry's name and blurb, the export's button and toasts, and every text
// of the statistics panel, its sources' names included. A language the table leaves empty
// would fall back to English in the middle of a translated game.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/IncomeLedger.h"
#include "core/LocalizationManager.h"
#include "desktop/DesktopControls.h"
#include "platform/scene/World.h"
#include "support/TestData.h"

namespace Mirvane::desktop_texts {
namespace {

// The keys a panel template shows (its texts' "key" fields).
void KeysOf(const nlohmann::json& node, std::set<std::string>& keys) {
    if (node.is_object()) {
        if (auto key = node.find("key"); key != node.end() && key->is_string())
            keys.insert(key->get<std::string>());
        for (const auto& [name, child] : node.items())
            KeysOf(child, keys);
    } else if (node.is_array()) {
        for (const auto& child : node)
            KeysOf(child, keys);
    }
}

std::set<std::string> PanelKeys(const char* panel) {
    std::ifstream in(test::ShippedAssets() / "Panels" / (std::string(panel) + ".json"));
    std::set<std::string> keys;
    KeysOf(nlohmann::json::parse(in, nullptr, false), keys);
    return keys;
}

TEST(DesktopTexts, EveryDesktopAndStatisticsTextIsInEachOfferedLanguage) {
    sw::Resources::SetDataDir(test::ShippedAssets());  // the shipped table
    sw::World world;
    const LocalizationManager& loc = LocalizationManager::Instance();
    std::map<std::string, const LocalizationData*> rows;
    for (const LocalizationData& row : loc.rows())
        rows[row.Key] = &row;

    // The settings offer the languages that name themselves in the table.
    std::vector<SystemLanguage> offered;
    ASSERT_TRUE(rows.count("UI_LanguageName"));
    for (SystemLanguage language : TableLanguages())
        if (!ColumnText(*rows["UI_LanguageName"], language).empty())
            offered.push_back(language);
    ASSERT_EQ(offered.size(), 5u) << "the game is written in five languages";

    std::set<std::string> keys = {DesktopControls::kTitleKey,
                                  DesktopControls::kMutedTipKey,
                                  DesktopControls::kUnmutedTipKey,
                                  "游戏简介",
                                  "游戏介绍",
                                  "UI_ExportSave",
                                  "UI_SaveExported",
                                  "UI_SaveExportFailed"};
    for (std::string_view source : kIncomeSourceNames)
        keys.insert("UI_StatsSource_" + std::string(source));
    const std::set<std::string> panel = PanelKeys("UIStatistics");
    ASSERT_GE(panel.size(), 7u) << "the statistics panel's title, figure and five graph titles";
    keys.insert(panel.begin(), panel.end());

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto row = rows.find(key);
        ASSERT_NE(row, rows.end()) << "not in the localization table";
        const bool filled = row->second->English.find("{0}") != std::string::npos;
        for (SystemLanguage language : offered) {
            const std::string& text = ColumnText(*row->second, language);
            EXPECT_FALSE(text.empty()) << EnumString(language) << " is empty";
            if (filled) {
                EXPECT_NE(text.find("{0}"), std::string::npos)
                    << EnumString(language) << " lost the {0} the English fills in: " << text;
            }
        }
    }
}

}  // namespace
}  // namespace Mirvane::desktop_texts
