// The numbers and texts of each row that play relies on: times that pass, prices that are not
// negative, growth that does not wipe a price out, colours the card press can mix, templates
// that exist, and text keys defined once.
#include <cmath>
#include <map>

#include "platform/prefab/Prefabs.h"
#include "platform/render/ColorUtil.h"
#include "validator/Checker.h"

namespace Mirvane {
namespace {

// Walks the rows held by the data managers and reports values that break a rule to the shared
// Checker. For a data table, a short-lived RowRules ties that Checker to the table name and row
// ID, so a rule call needs just the field and its value. A broken rule is recorded and the walk
// goes on, so one run can list several problems in the same row. Text keys get a separate pass
// that remembers where each key first appeared.
std::string Number(double v) {
    std::string text = std::to_string(v);
    // std::to_string writes six decimals, so 1.5 arrives as "1.500000" and is cut to "1.5". The
    // point stops the trimming, so 10 becomes "10." and keeps its own zero.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// One row's numeric rules, each naming its field.
struct RowRules {
    Checker& c;
    std::string_view table;
    // Held by reference, so a RowRules must not outlive the row it was built from.
    const std::string& row;

    void Positive(const char* field, double v) {
        // The isfinite test is needed because NaN compares false with everything and would pass "v
        // <= 0" alone.
        if (!std::isfinite(v) || v <= 0)
            c.Problem(table, row, field, "must be positive, not " + Number(v));
    }
    void NotNegative(const char* field, double v) {
        // Zero passes here, unlike in Positive, so a price of 0 is accepted.
        if (!std::isfinite(v) || v < 0)
            c.Problem(table, row, field, "cannot be negative, not " + Number(v));
    }
    void Colour(const char* field, const std::string& v) {
        if (!sw::ParseHexColor(v))
            c.Problem(table, row, field,
                      "\"" + v + "\" is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
    }
};

}  // namespace

void CheckTableValues(Checker& c) {
    DataManager& d = DataManager::Instance();
    for (const ScratchcardData& r : d.GetAllScratchcardData()) {
        RowRules rules{c, "Scratchcard", r.ID};
        rules.Positive("ProduceTime", r.ProduceTime);
        rules.NotNegative("UnlockPrice", r.UnlockPrice);
        rules.Colour("OutDyeColor", r.OutDyeColor);
        rules.Colour("InDyeColor", r.InDyeColor);
        if (!sw::Prefabs::Exists(r.PipelineName))
            c.Problem("Scratchcard", r.ID, "PipelineName",
                      "\"" + r.PipelineName + "\" is not an object template in Prefabs/");
    }
    for (const ResearchItemData& r : d.GetAllResearchItemData()) {
        RowRules rules{c, "ResearchItem", r.ID};
        rules.Positive("Duration", r.Duration);
        rules.NotNegative("Price", r.Price);
    }
    for (const CounterData& r : d.GetAllCounterData())
        RowRules{c, "Counter", r.ID}.NotNegative("UnlockPrice", r.UnlockPrice);
    for (const PipelineData& r : d.GetAllPipelineData()) {
        RowRules rules{c, "Pipeline", r.ID};
        rules.NotNegative("UnlockPrice", r.UnlockPrice);
        rules.Positive("InitialEfficiency", r.InitialEfficiency);
    }
    for (const EquipmentData& r : d.GetAllEquipmentData()) {
        RowRules rules{c, "Equipment", r.ID};
        rules.NotNegative("UpgradePrice", r.UpgradePrice);
        // A factor of 0 would turn whatever it multiplies into 0, so it is rejected; a fraction
        // such as 0.5 passes.
        rules.Positive("AddMultiple", r.AddMultiple);
        rules.Positive("MaxLevel", r.MaxLevel);
    }
    for (const FoodData& r : d.GetAllFoodData()) {
        RowRules rules{c, "Food", r.ID};
        rules.NotNegative("UnlockPrice", r.UnlockPrice);
        rules.NotNegative("UpgradePrice", r.UpgradePrice);
        rules.Positive("multipleUpgrade", r.multipleUpgrade);
        rules.Positive("MaxLevel", r.MaxLevel);
    }
    for (const ResearchData& r : d.GetAllResearchData()) {
        RowRules rules{c, "Research", r.ID};
        rules.NotNegative("UpgradePrice", r.UpgradePrice);
        rules.Positive("AddMultiple", r.AddMultiple);
        rules.Positive("MaxLevel", r.MaxLevel);
    }
    for (const LottoStageData& r : d.GetAllLottoStageData()) {
        RowRules rules{c, "LottoStage", r.ID};
        rules.Positive("DefaultPrice", r.DefaultPrice);
        rules.Positive("MultipleUpgrade", r.MultipleUpgrade);
        rules.Positive("MaxLevel", r.MaxLevel);
    }
}

void CheckLocalization(Checker& c) {
    // The lookup takes the last row of a key, so a second row silently replaces the first.
    std::map<std::string, size_t> firstRow;
    const auto& rows = LocalizationManager::Instance().rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& key = rows[i].Key;
        // Rows without a key are named by their zero-based index, and skipping them keeps two
        // empty keys from also counting as duplicates.
        if (key.empty()) {
            c.Problem("Localization", "[" + std::to_string(i) + "]", "Key", "empty key");
            continue;
        }
        // emplace leaves an existing entry alone, so a key at rows 2, 5 and 9 gives two problems,
        // both pointing back to [2].
        auto [it, fresh] = firstRow.emplace(key, i);
        if (!fresh)
            c.Problem("Localization", key, "Key",
                      "defined again at [" + std::to_string(i) + "] (first at [" +
                          std::to_string(it->second) + "])");
    }
}

}  // namespace Mirvane
