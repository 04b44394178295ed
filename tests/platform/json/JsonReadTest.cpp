/*
 * Checks how json::Read and json::Load fill records from text, using the record types of
 * TestRecords.h. The tests separate two kinds of trouble. A value that does not fit its field is
 * logged as a warning and leaves that field at zero while the read succeeds; malformed text or a
 * root of the wrong type makes the Result false, with the reason in its error. The value cases are
 * a parameterised table that compares whole rows, so a change to an unrelated field shows up too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "TestRecords.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/json/Json.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

// Reads text that is expected to parse. The check is an EXPECT because the fatal ASSERT macros
// cannot be used in a function that returns a value; callers therefore assert the row count before
// indexing where it matters.
std::vector<ItemRow> ReadRows(std::string_view text) {
    std::vector<ItemRow> rows;
    json::Result r = json::Read(text, "Rows.json", rows);
    EXPECT_TRUE(r) << r.error;
    return rows;
}

TEST(JsonRead, MatchesMembersByNameWithoutRegardToCase) {
    auto rows = ReadRows(R"([{"id": "Item_1", "NAME": "n", "unlockprice": 1, "pRiCe": 5,
        "isepic": true, "buildingid": {"id": "b", "TYPE": 2, "target": 3},
        "CONDITION": [{"type": 1, "Id": "c", "TARGET": 4}]}])");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ID, "Item_1");
    EXPECT_EQ(rows[0].Name, "n");
    EXPECT_EQ(rows[0].Price, 5);
    EXPECT_TRUE(rows[0].IsEpic);
    EXPECT_EQ(rows[0].BuildingID, (ConditionData{2, "b", 3}));
    EXPECT_EQ(rows[0].Condition, (std::vector<ConditionData>{{1, "c", 4}}));
}

TEST(JsonRead, AnExactSpellingWinsOverACaseFoldedOne) {
    // The exact name wins although it comes second.
    EXPECT_EQ(ReadRows(R"([{"price": 1, "Price": 2}])")[0].Price, 2);
    // Neither spelling is exact, so the first one in the text is kept: 1, not 3.
    EXPECT_EQ(ReadRows(R"([{"PRICE": 1, "price": 3}])")[0].Price, 1);
}

TEST(JsonRead, MissingMembersStayZeroAndUnknownOnesAreIgnoredQuietly) {
    LogCapture log;
    auto rows = ReadRows(R"([{"ID": "a", "Bogus": 5, "Nested": {"x": [1]}}, {}])");
    ASSERT_EQ(rows.size(), 2u);
    ItemRow expected{};
    expected.ID = "a";
    EXPECT_EQ(rows[0], expected);
    // An empty object still makes a row, with every field at zero.
    EXPECT_EQ(rows[1], ItemRow{});
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonRead, RowsKeepTheFileOrderAndEveryFieldKindIsFilled) {
    auto rows = ReadRows(R"([
        {"ID": "first", "Wide": 5000000000, "Value": 1.5, "Big": 1e300,
         "Levels": [1, 2, 3], "Tags": ["x", "刮刮乐"], "Weights": [0.5, 2],
         "Flags": [true, false, true], "Kind": "Pear", "Basket": ["Apple", 2],
         "Spot": [1.5, -2]},
        {"ID": "second"}])");
    ASSERT_EQ(rows.size(), 2u);
    const ItemRow& r = rows[0];
    EXPECT_EQ(r.ID, "first");
    EXPECT_EQ(rows[1].ID, "second");
    // Five billion does not fit in 32 bits, so this shows the value is not narrowed on the way.
    EXPECT_EQ(r.Wide, 5000000000);
    EXPECT_FLOAT_EQ(r.Value, 1.5f);
    EXPECT_DOUBLE_EQ(r.Big, 1e300);
    EXPECT_EQ(r.Levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.Tags, (std::vector<std::string>{"x", "刮刮乐"}));
    EXPECT_EQ(r.Weights, (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(r.Flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(r.Kind, Fruit::Pear);
    // The two items use both notations an enumeration accepts: a member name, and the value 2,
    // which is Pear.
    EXPECT_EQ(r.Basket, (std::vector<Fruit>{Fruit::Apple, Fruit::Pear}));
    // A Point is written as an [x, y] array rather than an object with named members.
    EXPECT_EQ(r.Spot, (Point{1.5f, -2.0f}));
}

TEST(JsonRead, RecordsNestThroughListsOfThemselves) {
    TreeNode root;
    ASSERT_TRUE(json::Read(R"({"name": "a", "children": [{"name": "b",
        "children": [{"name": "c"}]}, {"name": "d"}]})",
                           "tree", root));
    ASSERT_EQ(root.Children.size(), 2u);
    ASSERT_EQ(root.Children[0].Children.size(), 1u);
    EXPECT_EQ(root.Children[0].Children[0].Name, "c");
    EXPECT_EQ(root.Children[1].Name, "d");
}

// One row of the table. apply edits a zero row into the expected one; leaving it null says the
// value must be refused or skipped, with the whole row still zero.
struct FitCase {
    const char* members;                  // the row's members
    std::function<void(ItemRow&)> apply;  // what should change from a zero row
    const char* warning;                  // a fragment of the one warning, or "" for none
};

class JsonReadFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(JsonReadFit, ValuesOfTheWrongTypeAreHandledConsistently) {
    const FitCase& c = GetParam();
    // Must be in place before the read, since it records only what is logged while it exists.
    LogCapture log;
    auto rows = ReadRows(std::string("[{") + c.members + "}]");
    ASSERT_EQ(rows.size(), 1u);
    ItemRow expected{};
    if (c.apply)
        c.apply(expected);
    EXPECT_EQ(rows[0], expected) << c.members;
    if (*c.warning == '\0') {
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    } else {
        // Exactly one warning: a value must not be reported twice, nor may its good neighbours be
        // reported.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u) << c.members;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rows.json")) << log.Entries()[0].message;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << log.Entries()[0].message;
    }
}

// The case's members as its test name: "Price_minus12_9" for "Price": -12.9.
std::string FitCaseName(const ::testing::TestParamInfo<FitCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names and needs them to be
    // unique. Runs of other characters become one underscore, but a minus sign is spelled out, or
    // the cases 12.9 and -12.9 would both be named Price_12_9.
    std::string name;
    bool gap = false;
    for (const char* c = info.param.members; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            // The underscore is written only once another letter or digit follows, so the opening
            // quote leaves none at the start and closing punctuation none at the end.
            if (gap && !name.empty())
                name += '_';
            name += *c;
            gap = false;
        } else if (*c == '-') {
            // Brings its own underscore and clears the gap, so "Price": -12.9 gives Price, _minus,
            // 12, _9.
            name += name.empty() ? "minus" : "_minus";
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// Warnings name the value by its path from the root, so [0].Levels[1] is the second item of Levels
// in the first row. A null is skipped without a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadFit,
    ::testing::Values(
        // Numbers convert; fractions truncate toward zero into whole-number fields.
        FitCase{R"("Price": 12.9)", [](ItemRow& r) { r.Price = 12; }, ""},
        FitCase{R"("Price": -12.9)", [](ItemRow& r) { r.Price = -12; }, ""},
        FitCase{R"("Value": 2)", [](ItemRow& r) { r.Value = 2; }, ""},
        FitCase{R"("Wide": -3000000000)", [](ItemRow& r) { r.Wide = -3000000000; }, ""},
        FitCase{R"("Price": null, "Name": null, "Levels": null)", nullptr, ""},
        // Out of range or of the wrong JSON type: refused, named by path.
        FitCase{R"("Price": 3000000000)", nullptr, "[0].Price: 3000000000 does not fit"},
        FitCase{R"("Price": 1e20)", nullptr, "[0].Price"},
        FitCase{R"("Price": "12")", nullptr, "[0].Price: expected a whole number, found string"},
        FitCase{R"("Price": true)", nullptr, "found boolean true"},
        FitCase{R"("Value": "1.5")", nullptr, "[0].Value: expected a number"},
        FitCase{R"("Value": 1e300, "Big": 1e300)", [](ItemRow& r) { r.Big = 1e300; },
                "[0].Value: 1e+300 does not fit a float"},
        FitCase{R"("Name": 5)", nullptr, "[0].Name: expected text, found number 5"},
        FitCase{R"("IsEpic": 1)", nullptr, "[0].IsEpic: expected true or false"},
        FitCase{R"("Levels": 5)", nullptr, "[0].Levels: expected an array"},
        FitCase{R"("BuildingID": [1])", nullptr, "[0].BuildingID: expected an object"},
        // Items of a list are judged one by one.
        FitCase{R"("Levels": [1, "x", 2.7])",
                [](ItemRow& r) {
                    // The refused "x" keeps its place as 0, so later items do not shift, and 2.7
                    // is cut to 2.
                    r.Levels = {1, 0, 2};
                },
                "[0].Levels[1]"},
        FitCase{R"("Condition": [{"Type": "a", "ID": "c"}])",
                [](ItemRow& r) {
                    // Only Type is refused; the ID beside it is still read and the item stays in
                    // the list.
                    r.Condition = {{0, "c", 0}};
                },
                "[0].Condition[0].Type"},
        FitCase{R"("Flags": [true, 0])",
                [](ItemRow& r) {
                    r.Flags = {true, false};
                },
                "[0].Flags[1]"},
        // Enumerations: a member name or a member's value.
        FitCase{R"("Kind": 2)", [](ItemRow& r) { r.Kind = Fruit::Pear; }, ""},
        FitCase{R"("Kind": "Plum")", nullptr, "[0].Kind: no member named 'Plum'"},
        FitCase{R"("Kind": 9)", nullptr, "no member with value 9"},
        FitCase{R"("Kind": 1.5)", nullptr, "expected a member name or a whole number"},
        FitCase{R"("Spot": [1])", nullptr, "[0].Spot: expected [x, y]"}),
    FitCaseName);

TEST(JsonRead, ASingleObjectKeepsTheDefaultsOfMissingMembers) {
    Settings s;
    ASSERT_TRUE(json::Read("{}", "Configs/Settings.json", s));
    EXPECT_TRUE(s.ShowTestButton);
    EXPECT_EQ(s.Volume, 7);
    EXPECT_EQ(s.Title, "shop");

    // Reads into the same object again. Members absent from the text keep what s already holds, so
    // Volume is still 7.
    ASSERT_TRUE(json::Read(R"({"adopen": true, "showtestbutton": false})", "s", s));
    EXPECT_FALSE(s.ShowTestButton);
    EXPECT_TRUE(s.AdOpen);
    EXPECT_EQ(s.Volume, 7);
}

TEST(JsonRead, ARootOfTheWrongTypeFailsAndLeavesTheTargetUntouched) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c :
         {Case{"{}", "Rows.json: expected an array at the top, found object"},
          Case{"null", "expected an array at the top, found null"}, Case{"5", "found number 5"}}) {
        // A row that is already there shows that a failed read neither clears nor resizes the
        // target.
        std::vector<ItemRow> rows(1);
        rows[0].ID = "kept";
        json::Result r = json::Read(c.text, "Rows.json", rows);
        EXPECT_FALSE(r) << c.text;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // The text itself is well formed, so there is no position to report and the line stays 0.
        EXPECT_EQ(r.line, 0);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].ID, "kept");
    }
    Settings s;
    json::Result r = json::Read("[]", "Configs/Settings.json", s);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("expected an object at the top, found array"), std::string::npos);
}

TEST(JsonRead, MalformedTextFailsNamingTheLineAndColumn) {
    struct Case {
        const char* text;
        int line;
        int column;
    };
    const Case cases[] = {
        {"[\n  {\"ID\": \"a\",}\n]", 2, 14},    // the brace after a trailing comma
        {"[{\"ID\": \"a\"}", 1, 13},            // ends too soon: just past the end
        {"[{\"Name\": \"刮刮乐\" x}]", 1, 17},  // columns count characters, not bytes
        // A second value where a comma belongs: the last character of the offending token.
        {"[\r\n{\"ID\":\n\"a\" \"b\"}]", 3, 7},
        {"", 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<ItemRow> rows;
        json::Result r = json::Read(c.text, "JsonData/Counter.json", rows);
        EXPECT_FALSE(r) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text << "\n" << r.error;
        EXPECT_EQ(r.column, c.column) << c.text << "\n" << r.error;
        std::string prefix = "JsonData/Counter.json:" + std::to_string(c.line) + ":" +
                             std::to_string(c.column) + ": syntax error";
        // Searching backwards from position 0 can match only at the start, so the error has to
        // begin with the prefix.
        EXPECT_EQ(r.error.rfind(prefix, 0), 0u) << r.error;
        EXPECT_TRUE(rows.empty());
    }
}

TEST(JsonRead, LoadsARecordListFromTheDataFolder) {
    // The process id and the test's name together keep this folder apart from those of other runs
    // and tests.
    fs::path dir = fs::temp_directory_path() /
                   ("sw-json-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "JsonData");
    std::ofstream(dir / "JsonData" / "Counter.json")
        << R"([{"ID": "Counter_1", "Price": 10}, {"ID": "Counter_2", "Price": 20}])";
    // Load takes a path relative to the data folder, so that folder has to be set first.
    ASSERT_TRUE(Resources::Init(dir));

    std::vector<ItemRow> rows;
    json::Result r = json::Load("JsonData/Counter.json", rows);
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].ID, "Counter_2");
    EXPECT_EQ(rows[1].Price, 20);

    LogCapture log;
    json::Result missing = json::Load("JsonData/Nope.json", rows);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("JsonData/Nope.json"), std::string::npos);
    // The failed load leaves the two rows from the earlier one in place.
    EXPECT_EQ(rows.size(), 2u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sw::test
