/*
 * Turns a recipe's entries into concrete sprite specs and reports the required names that no
 * sprite provides. Expand walks the entries, recursing into sets and repeating "rows" entries once
 * per matching table row; each concrete entry then goes through MakeSprite, which checks it and
 * fills a SpriteSpec. ExpandSprites folds repeated names together afterwards, and MissingRequired
 * compares the finished list with the "require" section. Problems travel up through *error, which
 * must be empty on entry because Expand tests it to see whether a step succeeded.
 */
#include "atlasgen/Recipe.h"

#include <map>
#include <set>

#include "atlasgen/JsonRead.h"
#include "atlasgen/RecipeValues.h"

namespace atlasgen {
namespace {

// Fractions are cut off before the range check, so [64.9, 32] gives 64 by 32 while [0.5, 32]
// becomes 0 wide and is refused.
bool ParseSize(const json& v, int* w, int* h) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return false;
    *w = v[0].get<int>();
    *h = v[1].get<int>();
    return *w > 0 && *h > 0;
}

// Reads the edges in the order left, bottom, right, top. A bad element can leave *b half written,
// so use it only after a true result.
bool ParseBorder(const json& v, std::array<int, 4>* b) {
    if (!v.is_array() || v.size() != 4)
        return false;
    for (size_t i = 0; i < 4; ++i) {
        if (!v[i].is_number())
            return false;
        (*b)[i] = v[i].get<int>();
    }
    return true;
}

// One concrete entry (no rows, no set) to its sprite.
std::optional<SpriteSpec> MakeSprite(const json& entry, const Library& lib, std::string* error) {
    SpriteSpec s;
    // An entry that is not an object fails here too, since contains() is false for it; the dump is
    // the only way to point at an entry that has no name.
    if (!entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
        *error = "an entry without a name: " + entry.dump();
        return std::nullopt;
    }
    s.name = entry["name"].get<std::string>();
    auto fail = [&](const std::string& why) {
        *error = "sprite '" + s.name + "': " + why;
        return std::nullopt;
    };
    // Null means "not given" for both values. That is what lets a template supply its own size or
    // border below, while a value on the entry wins.
    json size = JsonRead::Value(entry, "size", json());
    json border = JsonRead::Value(entry, "border", json());
    if (entry.contains("use")) {
        std::string t = entry["use"].is_string() ? entry["use"].get<std::string>() : "";
        if (!lib.templates.contains(t))
            return fail("unknown template '" + t + "'");
        const json& tpl = lib.templates[t];
        if (size.is_null())
            size = JsonRead::Value(tpl, "size", json());
        if (border.is_null())
            border = JsonRead::Value(tpl, "border", json());
        json use = {{"op", "use"},
                    {"template", t},
                    {"with", JsonRead::Value(entry, "with", json::object())}};
        // The template is not opened here: the sprite gets a single "use" layer that carries the
        // template's name and arguments, to be resolved when it is drawn.
        s.layers = json::array({use});
    } else {
        s.layers = JsonRead::Value(entry, "layers", json::array());
    }
    if (!ParseSize(size, &s.width, &s.height))
        return fail("needs a \"size\": [w, h]");
    if (entry.contains("use"))  // a sprite larger or smaller than its template: fit it
        s.layers[0]["rect"] = json::array({0, 0, s.width, s.height});
    if (!border.is_null()) {
        std::array<int, 4> b{};
        if (!ParseBorder(border, &b))
            return fail("\"border\" takes [left, bottom, right, top]");
        // At least one pixel must remain between opposite edges: on a sprite 64 wide, left 32 and
        // right 32 are refused, while 31 and 32 leave one column.
        if (b[0] + b[2] >= s.width || b[1] + b[3] >= s.height)
            return fail("the 9-slice border leaves no middle");
        s.border = b;
    }
    s.filter = JsonRead::Value(entry, "filter", json());
    return s;
}

// Appends to *out in recipe order, with a set's sprites standing where the set is named. On
// failure *out keeps what was added before the bad entry, so the caller has to drop it.
bool Expand(const json& entries, const Library& lib, Tables& tables, int depth,
            std::vector<SpriteSpec>* out, std::string* error) {
    if (!entries.is_array()) {
        *error = "\"sprites\" must be an array";
        return false;
    }
    for (const json& entry : entries) {
        if (entry.contains("set")) {
            std::string set = entry["set"].is_string() ? entry["set"].get<std::string>() : "";
            if (!lib.sets.contains(set)) {
                *error = "unknown set '" + set + "'";
                return false;
            }
            // Only the nesting depth is counted, not the names visited. The recipe itself is depth
            // 0, so nine sets inside one another still expand and a tenth stops with this error.
            if (depth > 8) {
                *error = "sets include each other in a loop at '" + set + "'";
                return false;
            }
            if (!Expand(lib.sets[set], lib, tables, depth + 1, out, error))
                return false;
            continue;
        }
        if (!entry.contains("rows")) {
            auto resolved = ResolveLookups(entry, error);
            auto s = error->empty() ? MakeSprite(resolved, lib, error) : std::nullopt;
            if (!s)
                return false;
            out->push_back(std::move(*s));
            continue;
        }
        std::string table = entry["rows"].is_string() ? entry["rows"].get<std::string>() : "";
        const json* rows = tables.Rows(table, error);
        if (!rows)
            return false;
        json body = entry;
        // SubstituteRow fills every string it finds, so these two keys go first; otherwise braces
        // in them would be looked up as row fields.
        body.erase("rows");
        body.erase("where");
        std::string whereField, pattern = "*";
        if (entry.contains("where")) {
            JsonRead read;
            whereField = read.Text(entry["where"], "field", "ID");
            pattern = read.Text(entry["where"], "match", "*");
            if (!read.ok()) {
                *error = "\"where\": " + read.problem();
                return false;
            }
        }
        int number = 0;
        for (const json& row : *rows) {
            // Counted before the filter, so "{#}" is the row's place in the table and not among
            // the matches: if rows 1 and 2 are skipped, the first sprite gets 3.
            ++number;
            if (!whereField.empty()) {
                const json* f = Field(row, whereField);
                if (!f || !GlobMatch(pattern, FieldText(*f)))
                    continue;
            }
            // Row fields go in before lookups are resolved because a lookup key is usually a hole
            // itself: "{ID}" must become "Card_2" before the map can be searched. The whole map is
            // filled as well, so a field named in a branch that is not picked must still exist in
            // the row.
            json concrete = SubstituteRow(body, row, number, error);
            if (error->empty())
                concrete = ResolveLookups(concrete, error);
            auto s = error->empty() ? MakeSprite(concrete, lib, error) : std::nullopt;
            if (!s) {
                *error = table + ".json row " + std::to_string(number) + ": " + *error;
                return false;
            }
            out->push_back(std::move(*s));
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<SpriteSpec>> ExpandSprites(const json& entries, const Library& library,
                                                     Tables& tables, std::string* error) {
    std::vector<SpriteSpec> sprites;
    if (!Expand(entries, library, tables, 0, &sprites, error))
        return std::nullopt;
    // The same name twice is fine only when both draw the same thing (rows sharing an icon).
    std::map<std::string, size_t> seen;
    std::vector<SpriteSpec> unique;
    for (SpriteSpec& s : sprites) {
        auto it = seen.find(s.name);
        if (it == seen.end()) {
            // The index is stored before the push, when size() is the slot the sprite is about to
            // take, and the name is read before the move empties it. An index also stays right
            // when the vector reallocates.
            seen[s.name] = unique.size();
            unique.push_back(std::move(s));
            continue;
        }
        const SpriteSpec& first = unique[it->second];
        // Layers are compared as JSON, not as pixels, so a "use" entry and the same drawing
        // written out in full count as different.
        if (first.layers != s.layers || first.width != s.width || first.height != s.height ||
            first.filter != s.filter) {
            *error = "two different sprites are both called '" + s.name + "'";
            return std::nullopt;
        }
    }
    return unique;
}

// An empty result can also mean failure, so check *error as well. Nothing is merged: a name
// missing for two rows is listed twice, once with each row.
std::vector<std::string> MissingRequired(const json& require,
                                         const std::vector<SpriteSpec>& sprites, Tables& tables,
                                         std::string* error) {
    std::set<std::string> have;
    for (const SpriteSpec& s : sprites)
        have.insert(s.name);
    std::vector<std::string> missing;
    if (require.is_null())
        return missing;
    if (!require.is_array()) {
        *error = "\"require\" must be an array";
        return missing;
    }
    for (const json& r : require) {
        if (r.is_string()) {
            if (!have.count(r.get<std::string>()))
                missing.push_back(r.get<std::string>());
            continue;
        }
        JsonRead read;
        std::string table = read.Text(r, "table", ""), field = read.Text(r, "field", "");
        // Reached for anything that is not a plain name; both keys are needed, as an empty table
        // or field could not be looked up.
        if (!r.is_object() || !read.ok() || table.empty() || field.empty()) {
            *error = "a requirement is a name or {\"table\": ..., \"field\": ...}, not " + r.dump();
            return missing;
        }
        const json* rows = tables.Rows(table, error);
        if (!rows)
            return missing;
        int number = 0;
        for (const json& row : *rows) {
            ++number;
            const json* f = Field(row, field);
            if (!f || !f->is_string())
                continue;
            std::string name = f->get<std::string>();
            // An empty string or the text "null" in a table means the row asks for no sprite, so
            // neither counts as missing.
            if (name.empty() || name == "null" || have.count(name))
                continue;
            const json* id = Field(row, "ID");
            missing.push_back(name + " (" + table + ".json row " +
                              (id ? FieldText(*id) : std::to_string(number)) + ", field " + field +
                              ")");
        }
    }
    return missing;
}

}  // namespace atlasgen
