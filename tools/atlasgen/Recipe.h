#pragma once
// Atlas recipes: which sprites an atlas holds and how each is drawn.
//
// A recipe (assets/Atlases/<AtlasName>.recipe.json) and the shared library (Library.json beside it)
// are JSON objects with any of:
//   "palette":   {"green": "#5BC236", ...}                 colours referred to as "@green"
//   "templates": {"button": {"size": [w, h], "border": [l, b, r, t], "params": {...},
//                            "layers": [...]}}           drawings with "$param" holes
//   "sets":      {"buttons": [entries...]}                 entries shared by several atlases
//   "sprites":   [entries...]                              (recipes only)
//   "require":   ["Name", {"table": "Food", "field": "Icon"}, ...]   (recipes only)
// An entry is one of
//   {"name": "Img_x", "size": [w, h], "border": [...], "layers": [...], "filter": {...}}
//   {"name": "Bt_ty_green1", "use": "button", "with": {"face": "@green"}}
//   {"rows": "Scratchcard", "where": {"field": "ID", "match": "Card_*"}, "name": "{Icon}", ...}
//   {"set": "buttons"}
// A "rows" entry stands for one sprite per row of JsonData/<table>.json: "{Field}" in its strings
// is the row's field (case-insensitive), "{Field|short}" the number as 2.4K, "{#}" the row
// number from 1. {"lookup": "{ID}", "map": {...}, "default": v} picks a value by key.
#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "atlasgen/Color.h"

namespace atlasgen {

using json = nlohmann::json;

// The data tables the recipes read their sprite names and colours from.
class Tables {
public:
    explicit Tables(std::filesystem::path dataDir = {}) : dataDir_(std::move(dataDir)) {}
    void Add(const std::string& table, json rows) { cache_[table] = std::move(rows); }
    // The table's rows; null (and *error set) when it cannot be read.
    const json* Rows(const std::string& table, std::string* error);

private:
    std::filesystem::path dataDir_;
    std::map<std::string, json> cache_;
};

struct Library {
    Palette palette;
    json templates = json::object();
    json sets = json::object();
    // Later definitions win over earlier ones.
    bool Merge(const json& doc, std::string* error);
};

struct SpriteSpec {
    std::string name;
    int width = 0, height = 0;
    std::optional<std::array<int, 4>> border;  // left, bottom, right, top
    json layers = json::array();
    json filter;  // {"grey": amount} or null
};

// Replaces "$param" (whole value) and "$(param)" (inside text) from params; *error names a
// parameter without a value.
json SubstituteParams(const json& value, const json& params, std::string* error);
// Replaces every {"lookup": key, "map": {...}, "default": v} by the value it picks.
json ResolveLookups(const json& value, std::string* error);

// All sprites the recipe's entries stand for, in recipe order; nothing on error.
std::optional<std::vector<SpriteSpec>> ExpandSprites(const json& entries, const Library& library,
                                                     Tables& tables, std::string* error);

// The required names (plain or from table fields) that the sprites do not include, each with
// where it was required, e.g. "Img_Food_3 (Food.json row Food_3, field Icon)".
std::vector<std::string> MissingRequired(const json& require,
                                         const std::vector<SpriteSpec>& sprites, Tables& tables,
                                         std::string* error);

// "2400" -> "2.4K", as the game writes large amounts.
std::string ShortNumber(double value);

}  // namespace atlasgen
