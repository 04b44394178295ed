// Recipe expansion: entries from table rows, templates and their parameters, sets, the names a
// recipe must draw, and the recipe mistakes that must stop the build.
#include <gtest/gtest.h>

#include "atlasgen/Color.h"
#include "atlasgen/Recipe.h"
#include "atlasgen/RecipeValues.h"

namespace atlasgen {
namespace {

// Parsing throws on malformed JSON, so a typo in a test's own literal ends that test with an
// exception and never passes for a recipe mistake.
json Doc(const char* text) {
    return json::parse(text);
}

// gtest builds a new fixture for each test, so whatever one test does to the library or the tables
// cannot reach the next.
struct RecipeFixture : ::testing::Test {
    Library library;
    Tables tables;

    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // half-filled library.
        ASSERT_TRUE(library.Merge(Doc(R"({
            "palette": {"green": "#00FF00"},
            "templates": {
              "tile": {"size": [64, 48], "border": [8, 8, 8, 8], "params": {"tint": "@green"},
                       "layers": [{"rrect": [0, 0, 64, 48], "radius": 8, "fill": "$tint"}]}},
            "sets": {"pair": [{"name": "A", "use": "tile"}, {"name": "B", "use": "tile"}]}})"),
                                  &error))
            << error;
        // The rows differ on purpose, and tests below count on it: Food_2 spells its field "icon",
        // Food_3 holds the text "null" where a sprite name would be, and 999 is the one prize
        // below a thousand.
        tables.Add("Food", Doc(R"([
            {"ID": "Food_1", "Icon": "Img_Food_1", "TopPrize": 2400},
            {"ID": "Food_2", "icon": "Img_Food_2", "TopPrize": 1500000},
            {"ID": "Food_3", "Icon": "null", "TopPrize": 999}])"));
    }

    // A failed expansion comes back as an empty list, the same as a recipe with no entries.
    // Callers have to look at error to tell the two apart.
    std::vector<SpriteSpec> Expand(const char* entries, std::string* error) {
        auto sprites = ExpandSprites(Doc(entries), library, tables, error);
        return sprites ? *sprites : std::vector<SpriteSpec>{};
    }
};

TEST_F(RecipeFixture, RowsGiveOneSpritePerRowWithTheRowsFields) {
    std::string error;
    auto sprites = Expand(R"([{"rows": "Food", "where": {"field": "TopPrize", "match": "??00*"},
        "name": "Icon_{#}_{Icon}", "use": "tile",
        "with": {"label": "{TopPrize|short}",
                 "tint": {"lookup": "{ID}", "map": {"Food_2": "#FF0000"}, "default": "@green"}}}])",
                          &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(sprites.size(), 2u);  // 999 does not match
    EXPECT_EQ(sprites[0].name, "Icon_1_Img_Food_1");
    EXPECT_EQ(sprites[1].name, "Icon_2_Img_Food_2");  // "icon": fields match without case
    // An entry that uses a template becomes a layer that still carries its parameters under
    // "with". Row fields are filled in by now, but "@green" is still a palette reference and not
    // yet a colour.
    EXPECT_EQ(sprites[0].layers[0]["with"]["label"], "2.4K");
    EXPECT_EQ(sprites[1].layers[0]["with"]["label"], "1.5M");
    // The lookup map lists Food_2 alone, so Food_1 falls back to "default". Without a default, a
    // missing key is an error, as the mistakes test shows.
    EXPECT_EQ(sprites[0].layers[0]["with"]["tint"], "@green");
    EXPECT_EQ(sprites[1].layers[0]["with"]["tint"], "#FF0000");
    // The entry gives neither size nor border, so both come from the "tile" template.
    EXPECT_EQ(sprites[0].width, 64);
    // The border is optional, and the next line dereferences it, so this check has to be fatal.
    ASSERT_TRUE(sprites[0].border);
    EXPECT_EQ((*sprites[0].border)[0], 8);
}

TEST_F(RecipeFixture, WherePatternsAndSetsSelectEntries) {
    std::string error;
    // A set expands where it stands in the list: its two entries come first, then the single row
    // that "*_3" lets through, which makes three.
    auto sprites = Expand(R"([{"set": "pair"},
        {"rows": "Food", "where": {"field": "ID", "match": "*_3"}, "name": "Only_{ID}",
         "use": "tile"}])",
                          &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].name, "A");
    EXPECT_EQ(sprites[1].name, "B");
    EXPECT_EQ(sprites[2].name, "Only_Food_3");
}

TEST_F(RecipeFixture, TheSameNameTwiceIsOneSpriteOnlyWhenBothDrawTheSame) {
    std::string error;
    auto same = Expand(R"([{"name": "X", "use": "tile"}, {"name": "X", "use": "tile"}])", &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(same.size(), 1u);
    // Only the tint differs here, and that is enough to make the two entries a conflict. The
    // returned list is dropped because the error text is what counts.
    Expand(
        R"([{"name": "X", "use": "tile"},
            {"name": "X", "use": "tile", "with": {"tint": "#FFFFFF"}}])",
        &error);
    EXPECT_NE(error.find("two different sprites are both called 'X'"), std::string::npos) << error;
}

TEST_F(RecipeFixture, RecipeMistakesAreReportedByName) {
    struct Case {
        const char* entries;
        // Text that must appear somewhere in the error; the wording around it is free to change.
        const char* message;
    };
    // Some cases need a closer look. The first and third border values add up to 32 + 32 = 64, the
    // full width of the tile, so nothing is left between them. The lookup of "k" has an empty map
    // and no default. A size holding text gets the same message as a size that is absent.
    const Case cases[] = {
        {R"([{"name": "X", "use": "nope"}])", "unknown template 'nope'"},
        {R"([{"set": "nope"}])", "unknown set 'nope'"},
        {R"([{"name": "X", "layers": []}])", "needs a \"size\""},
        {R"([{"name": "X", "use": "tile", "border": [32, 0, 32, 0]}])", "border leaves no middle"},
        {R"([{"use": "tile"}])", "an entry without a name"},
        {R"([{"rows": "Nope", "name": "X", "use": "tile"}])", "cannot read the table"},
        {R"([{"rows": "Food", "name": "{Colour}", "use": "tile"}])", "no field 'Colour'"},
        {R"([{"name": {"lookup": "k", "map": {}}, "use": "tile"}])", "no entry for 'k'"},
        {R"([{"rows": "Food", "where": {"field": 3}, "name": "X", "use": "tile"}])",
         "\"field\" must be text"},
        {R"([{"name": "X", "use": "tile", "size": ["wide", 2]}])", "needs a \"size\""},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // search below.
        std::string error;
        // Calls ExpandSprites directly because the fixture's Expand would hide the difference
        // between no result and an empty one.
        auto sprites = ExpandSprites(Doc(c.entries), library, tables, &error);
        EXPECT_FALSE(sprites) << c.entries;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.entries << " said: " << error;
    }
}

// A required name is either given outright or drawn from a table column. Img_Food_1 and Bt are
// drawn, which leaves Gone from the plain names and Img_Food_2 from the table.
TEST_F(RecipeFixture, RequiredNamesFromTablesAreListedWithWhereTheyCameFrom) {
    std::string error;
    auto sprites =
        Expand(R"([{"name": "Img_Food_1", "use": "tile"}, {"name": "Bt", "use": "tile"}])", &error);
    auto missing = MissingRequired(Doc(R"(["Bt", "Gone", {"table": "Food", "field": "Icon"}])"),
                                   sprites, tables, &error);
    ASSERT_TRUE(error.empty()) << error;
    // Food_3's "null" names no sprite.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0], "Gone");
    // The note repeats the field as the request spells it, "Icon", although the row itself has
    // "icon".
    EXPECT_EQ(missing[1], "Img_Food_2 (Food.json row Food_2, field Icon)");
}

TEST(TemplateParams, FillWholeValuesTextAndColourModifiers) {
    std::string error;
    json params = Doc(R"({"face": "#102030", "size": 12, "who": "Ann"})");
    // Covers each place a parameter can stand: as the whole value, before a colour modifier,
    // inside running text as $(name), and within nested objects and arrays.
    json out = SubstituteParams(Doc(R"({"fill": "$face", "edge": "$face*0.5", "r": "$size",
        "text": "hi $(who)!",
        "inner": {"op": "use", "with": {"c": "$face"}, "rect": ["$size", 0, 1, 1]}})"),
                                params, &error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(out["fill"], "#102030");
    // Substitution does no colour arithmetic. It swaps the name and leaves "*0.5" in the text for
    // whoever parses the colour.
    EXPECT_EQ(out["edge"], "#102030*0.5");
    // A value that is nothing but a parameter keeps its type: this is the number 12, not the text
    // "12".
    EXPECT_EQ(out["r"], 12);
    EXPECT_EQ(out["text"], "hi Ann!");
    // A nested "use" has its own "with" filled too, which is how an outer template hands its
    // parameters on to an inner one.
    EXPECT_EQ(out["inner"]["with"]["c"], "#102030");
    EXPECT_EQ(out["inner"]["rect"][0], 12);
    SubstituteParams(Doc(R"({"fill": "$nope"})"), params, &error);
    EXPECT_NE(error.find("no value for $nope"), std::string::npos);
}

TEST(WherePatterns, MatchLikeShellPatterns) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    // The pattern has to cover the whole text: "*" may stand for nothing, "?" for exactly one
    // character. "*a*b" on "abab" needs the matcher to go back, since stopping at the first "b"
    // leaves "ab" over; the second "*" must stretch across "ba".
    const Case cases[] = {
        {"Icon_Card_*", "Icon_Card_12", true},
        {"Icon_Card_*", "Icon_Topic_1", false},
        {"*_3", "Food_3", true},
        {"*_3", "Food_13", false},
        {"Food_?", "Food_7", true},
        {"Food_?", "Food_17", false},
        {"*a*b*", "xxaxxbxx", true},
        {"*a*b", "abab", true},
        {"*", "", true},
        {"?", "", false},
        {"Counter_1", "Counter_1", true},
        {"Counter_1", "Counter_10", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlobMatch(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
}

TEST(ShortNumbers, ReadLikeTheGamesAmounts) {
    struct Case {
        double value;
        const char* text;
    };
    // Amounts are cut to one decimal, never rounded up: 2450 is 2.45K and reads "2.4K", and 999999
    // stays "999.9K" instead of turning into "1000K". A zero decimal is dropped, so 1000 is "1K".
    const Case cases[] = {{0, "0"},          {999, "999"},    {1000, "1K"},
                          {2400, "2.4K"},    {2450, "2.4K"},  {1500000, "1.5M"},
                          {12000000, "12M"}, {3.2e9, "3.2B"}, {999999, "999.9K"}};
    for (const Case& c : cases)
        EXPECT_EQ(ShortNumber(c.value), c.text) << c.value;
}

TEST(Colours, ParseHexPaletteAndModifiers) {
    // "half" carries a modifier inside the palette, so looking up a name has to parse the entry in
    // full and not just read its hex digits.
    Palette palette{{"green", "#00FF00"}, {"half", "#FFFFFF~0.5"}};
    struct Case {
        const char* text;
        Color want;
    };
    // 0x80 is 128 / 255 = 0.502. "*" and "+" act on red, green and blue and leave alpha at 1, "~"
    // acts on alpha, and modifiers can be chained.
    const Case cases[] = {
        {"#FF8000", {1, 0.502f, 0, 1}},
        {"#FF800080", {1, 0.502f, 0, 0.502f}},
        {"@green", {0, 1, 0, 1}},
        {"@half", {1, 1, 1, 0.5f}},
        {"#000000+0.5", {0.5f, 0.5f, 0.5f, 1}},
        {"#FFFFFF*0.25", {0.25f, 0.25f, 0.25f, 1}},
        {"@green*0.5~0.5", {0, 0.5f, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto got = ParseColor(c.text, palette, &error);
        ASSERT_TRUE(got) << c.text << ": " << error;
        // The tolerance is smaller than one 8-bit step (1 / 255 = 0.0039), so a channel that is
        // off by one fails.
        EXPECT_NEAR(got->r, c.want.r, 0.003f) << c.text;
        EXPECT_NEAR(got->g, c.want.g, 0.003f) << c.text;
        EXPECT_NEAR(got->b, c.want.b, 0.003f) << c.text;
        EXPECT_NEAR(got->a, c.want.a, 0.003f) << c.text;
    }
    // In turn: digits that are not hex, a wrong digit count, an unknown palette name, a modifier
    // without a number, a missing "#", and empty text. Each has to leave a message as well as
    // fail.
    for (const char* bad : {"#GG0000", "#12345", "@nope", "#FF0000*x", "red", ""}) {
        std::string error;
        EXPECT_FALSE(ParseColor(bad, palette, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace atlasgen
