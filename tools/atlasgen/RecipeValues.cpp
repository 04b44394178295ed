/*
 * Does the value-level work behind recipes: fills holes in JSON from a table row or from template
 * parameters, resolves lookups, matches patterns, formats numbers, and loads tables and library
 * sections. The three tree walkers, SubstituteRow, ResolveLookups and SubstituteParams, return a
 * changed copy and leave their input alone. They stop descending once *error is set, so it must be
 * empty at the call, and the result is usable only if it is still empty afterwards. Field finds a
 * row's value and FieldText turns it into the text that is put in.
 */
#include "atlasgen/RecipeValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

namespace atlasgen {
namespace {

// The unsigned char parameter matters: where char is signed, UTF-8 bytes above 127 would be
// negative, which std::tolower does not accept.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Replaces {Field}, {Field|short} and {#} in one string.
std::optional<std::string> RowText(const std::string& s, const json& row, int number,
                                   std::string* error) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        size_t open = s.find('{', i);
        if (open == std::string::npos) {
            out += s.substr(i);
            break;
        }
        size_t close = s.find('}', open);
        // A brace that is never closed is kept as ordinary text, not reported.
        if (close == std::string::npos) {
            out += s.substr(i);
            break;
        }
        out += s.substr(i, open - i);
        std::string key = s.substr(open + 1, close - open - 1);
        std::string filter;
        // "{Price|short}" splits into key "Price" and filter "short". The filter acts on numbers
        // only; other values come out as plain text.
        if (size_t bar = key.find('|'); bar != std::string::npos) {
            filter = key.substr(bar + 1);
            key = key.substr(0, bar);
        }
        std::string value;
        if (key == "#") {
            value = std::to_string(number);
        } else if (const json* f = Field(row, key)) {
            value =
                filter == "short" && f->is_number() ? ShortNumber(f->get<double>()) : FieldText(*f);
        } else {
            *error = "the row has no field '" + key + "'";
            return std::nullopt;
        }
        out += value;
        // Scanning resumes after the hole, so braces inside an inserted value are not expanded
        // again.
        i = close + 1;
    }
    return out;
}

}  // namespace

// An exact spelling wins over one that differs in case, which decides the result when a row has
// both "id" and "ID". The pointer leads into the row and lives only as long as it does.
const json* Field(const json& row, const std::string& name) {
    if (!row.is_object())
        return nullptr;
    if (auto it = row.find(name); it != row.end())
        return &*it;
    std::string want = Lower(name);
    for (auto it = row.begin(); it != row.end(); ++it)
        if (Lower(it.key()) == want)
            return &it.value();
    return nullptr;
}

// Shell-style pattern: '*' any run, '?' any one character.
bool GlobMatch(std::string_view pattern, std::string_view text) {
    // Only the latest '*' is remembered. On a mismatch that star takes one more character and
    // matching restarts behind it: "*_b" against "a_a_b" tries the first "_", fails at the second
    // "a", then succeeds at the last "_b". Unlike field names, the comparison is case-sensitive.
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p, ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    // Stars left at the end may match nothing, so "Card_*" accepts "Card_".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string FieldText(const json& v) {
    if (v.is_string())
        return v.get<std::string>();
    // Integers are handled before other numbers to keep all their digits; "%g" has six significant
    // ones, so 1234567 stays as it is but 1234567.5 becomes 1.23457e+06.
    if (v.is_number_integer())
        return std::to_string(v.get<long long>());
    if (v.is_number()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v.get<double>());
        return buf;
    }
    if (v.is_boolean())
        return v.get<bool>() ? "true" : "false";
    return v.dump();
}

// Values are filled, object keys are not. A filled string stays a string even if it was a single
// hole: "{W}" with 64 gives "64", which does not pass as a number in a size.
json SubstituteRow(const json& v, const json& row, int number, std::string* error) {
    if (v.is_string()) {
        auto text = RowText(v.get<std::string>(), row, number, error);
        return text ? json(*text) : json();
    }
    if (v.is_array() || v.is_object()) {
        json out = v;
        for (auto it = out.begin(); it != out.end() && error->empty(); ++it)
            *it = SubstituteRow(*it, row, number, error);
        return out;
    }
    return v;
}

json ResolveLookups(const json& v, std::string* error) {
    if (v.is_object() && v.contains("lookup") && v.contains("map")) {
        // The key is compared as text, so a numeric key 3 finds the map entry "3".
        std::string key = FieldText(v["lookup"]);
        const json& map = v["map"];
        // The chosen value is resolved in turn, so a map entry or a default may itself be a
        // lookup.
        if (map.is_object() && map.contains(key))
            return ResolveLookups(map[key], error);
        if (v.contains("default"))
            return ResolveLookups(v["default"], error);
        *error = "lookup has no entry for '" + key + "' and no default";
        return {};
    }
    if (v.is_array() || v.is_object()) {
        json out = v;
        for (auto it = out.begin(); it != out.end() && error->empty(); ++it)
            *it = ResolveLookups(*it, error);
        return out;
    }
    return v;
}

const json* Tables::Rows(const std::string& table, std::string* error) {
    // Tables given through Add are found here first, so their files are not read.
    if (auto it = cache_.find(table); it != cache_.end())
        return &it->second;
    std::filesystem::path file = dataDir_ / "JsonData" / (table + ".json");
    std::ifstream in(file);
    if (!in) {
        *error = "cannot read the table " + file.string();
        return nullptr;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // turns into an error message.
    json rows = json::parse(in, nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) {
        *error = "the table " + file.string() + " is not a JSON array";
        return nullptr;
    }
    // The returned pointer survives later loads because std::map does not move its elements. A
    // failed read is not cached, so the next call tries the file again.
    return &(cache_[table] = std::move(rows));
}

bool Library::Merge(const json& doc, std::string* error) {
    if (!doc.is_object()) {
        *error = "a recipe must be a JSON object";
        return false;
    }
    // All three sections are checked before anything is merged, so a section of the wrong type
    // leaves the library unchanged.
    for (const char* key : {"palette", "templates", "sets"})
        if (doc.contains(key) && !doc[key].is_object()) {
            *error = std::string("\"") + key + "\" must be an object";
            return false;
        }
    if (doc.contains("palette"))
        for (auto it = doc["palette"].begin(); it != doc["palette"].end(); ++it) {
            if (!it->is_string()) {
                *error = "palette colour '" + it.key() + "' must be text";
                return false;
            }
            palette[it.key()] = it->get<std::string>();
        }
    // update() replaces whole entries by key: a later "button" drops the earlier one entirely,
    // including a size or border it does not repeat.
    if (doc.contains("templates"))
        templates.update(doc["templates"]);
    if (doc.contains("sets"))
        sets.update(doc["sets"]);
    return true;
}

json SubstituteParams(const json& value, const json& params, std::string* error) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s.size() > 1 && s[0] == '$' && s[1] != '(') {
            // "$face" or "$face*0.8": the whole value, a colour modifier may follow.
            size_t end = s.find_first_of("*+~", 1);
            std::string key = s.substr(1, end == std::string::npos ? end : end - 1);
            if (!params.contains(key)) {
                *error = "no value for $" + key;
                return {};
            }
            // A whole-value hole keeps the parameter's JSON type, so a number or a paint object
            // can be passed. With a modifier the result is text: "$face*0.8" with face "@green"
            // gives "@green*0.8".
            if (end == std::string::npos)
                return params[key];
            return json(FieldText(params[key]) + s.substr(end));
        }
        std::string out;
        size_t i = 0;
        while (true) {
            size_t open = s.find("$(", i);
            if (open == std::string::npos) {
                out += s.substr(i);
                break;
            }
            size_t close = s.find(')', open);
            if (close == std::string::npos) {
                out += s.substr(i);
                break;
            }
            std::string key = s.substr(open + 2, close - open - 2);
            if (!params.contains(key)) {
                *error = "no value for $(" + key + ")";
                return {};
            }
            // Inside text the parameter is always written as text: "Lv $(n)" with n = 3 gives "Lv
            // 3".
            out += s.substr(i, open - i) + FieldText(params[key]);
            i = close + 1;
        }
        return out;
    }
    if (value.is_object() && value.contains("op") && value["op"] == "use") {
        // A nested template gets its own parameters: fill only its arguments from ours.
        json out = value;
        if (out.contains("with"))
            out["with"] = SubstituteParams(out["with"], params, error);
        // The layer's other fields, such as its rect, may use our parameters too. "with" is
        // skipped because it is already filled, and a second pass could take an inserted value for
        // a hole.
        for (auto it = out.begin(); it != out.end() && error->empty(); ++it)
            if (it.key() != "with")
                *it = SubstituteParams(*it, params, error);
        return out;
    }
    if (value.is_array() || value.is_object()) {
        json out = value;
        for (auto it = out.begin(); it != out.end() && error->empty(); ++it)
            *it = SubstituteParams(*it, params, error);
        return out;
    }
    return value;
}

std::string ShortNumber(double value) {
    const char* units[] = {"", "K", "M", "B", "T"};
    int u = 0;
    // Stops at the last unit, so 5e15 comes out as "5000T".
    while (std::abs(value) >= 1000.0 && u < 4) {
        value /= 1000.0;
        ++u;
    }
    char buf[32];
    // The division can land a hair below a whole tenth; the 1e-9 keeps floor from dropping that
    // tenth.
    double tenths = std::floor(value * 10.0 + 1e-9) / 10.0;  // 2.45K shows as 2.4K, never rounds up
    // Whole values lose the decimal, so 3000 gives "3K" and not "3.0K". Below 1000 the fraction is
    // cut off: 12.7 gives "12".
    if (u == 0 || tenths == std::floor(tenths))
        std::snprintf(buf, sizeof buf, "%.0f%s", std::floor(tenths), units[u]);
    else
        std::snprintf(buf, sizeof buf, "%.1f%s", tenths, units[u]);
    return buf;
}

}  // namespace atlasgen
