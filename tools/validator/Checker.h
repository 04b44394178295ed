#pragma once
// The validator's shared piece: one report, and the table checks every rule file uses. Each
// rule file adds its checks as a function over the Checker.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataManager.h"
#include "core/LocalizationManager.h"
#include "validator/DataValidator.h"

namespace Mirvane {

inline std::string File(std::string_view table) {
    return "JsonData/" + std::string(table) + ".json";
}

class Checker {
public:
    ValidationReport report;

    void Problem(std::string_view table, const std::string& row, const std::string& field,
                 const std::string& what) {
        report.problems.push_back({File(table), row, field, what});
    }

    // Rows must be exactly the enumeration's members, in its order, once each.
    template <class Record, class Id>
    void Rows(std::string_view table, const std::vector<Record>& rows) {
        std::vector<std::string> expected;
        for (const auto& e : EnumNames<Id>::kEntries)
            if (e.name != "None")
                expected.emplace_back(e.name);
        std::set<std::string> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string& id = rows[i].ID;
            std::string where = id.empty() ? "[" + std::to_string(i) + "]" : id;
            if (!TryParseEnum<Id>(id) || id == "None")
                Problem(table, where, "ID",
                        "not a member of " + std::string(EnumNames<Id>::kTypeName));
            else if (!seen.insert(id).second)
                Problem(table, where, "ID", "duplicate ID");
            else if (i < expected.size() && expected[i] != id)
                Problem(table, where, "ID",
                        "out of order: row " + std::to_string(i + 1) + " should be " + expected[i]);
        }
        for (const auto& name : expected)
            if (!seen.count(name))
                Problem(table, name, "ID", "missing row");
    }

    template <class Record>
    void Text(std::string_view table, const Record& row, const char* field,
              const std::string& key) {
        const auto& loc = LocalizationManager::Instance().rows();
        if (key.empty()) {
            Problem(table, row.ID, field, "empty text key");
            return;
        }
        auto it = std::find_if(loc.rbegin(), loc.rend(),
                               [&](const LocalizationData& d) { return d.Key == key; });
        if (it == loc.rend())
            Problem(table, row.ID, field, "text key \"" + key + "\" is not in Localization.json");
        else if (it->English.empty() || it->Chinese.empty())
            Problem(table, row.ID, field, "text key \"" + key + "\" lacks English or Chinese text");
    }
};

// Rule files (each in its own .cpp).
void CheckTableValues(Checker& c);   // times, colours and prices in the tables
void CheckLocalization(Checker& c);  // Localization.json itself
void CheckTrees(Checker& c);         // Trees/*.xml
void CheckTemplates(Checker& c);     // Prefabs/*.json
void CheckPanels(Checker& c);        // Panels/*.json
void CheckScene(Checker& c);         // Scenes/Main.json

}  // namespace Mirvane
