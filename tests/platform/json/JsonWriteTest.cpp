/*
 * Checks the JSON writer by writing records, then either reading the text back through json::Read
 * or searching it for exact fragments. FullRow gives every member of ItemRow a value, so the round
 * trip covers nested records, lists, enums and the Point codec. That codec is declared beside the
 * records and defined here, and the handling of Spot goes through it in both directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "TestRecords.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

// The custom codec declared in TestRecords.h: a point as [x, y].
bool sw::json::FieldCodec<sw::test::Point>::Read(const nlohmann::ordered_json& in,
                                                 sw::test::Point& out, std::string& why) {
    // The conditions run left to right, so in[0] and in[1] are touched only once the value is
    // known to be an array of two. On failure out keeps its old value.
    if (!in.is_array() || in.size() != 2 || !in[0].is_number() || !in[1].is_number()) {
        why = "expected [x, y]";
        return false;
    }
    out = {in[0].get<float>(), in[1].get<float>()};
    return true;
}

void sw::json::FieldCodec<sw::test::Point>::Write(const sw::test::Point& value,
                                                  nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::array({value.x, value.y});
}

namespace sw::test {
namespace {

ItemRow FullRow() {
    ItemRow r{};
    r.ID = "Item_7";
    // Quotes, control characters, a backslash and multi-byte UTF-8 together exercise the escaping.
    r.Name = "say \"hi\"\n\t\\ 刮刮乐 🎟";
    // The smallest 32-bit int, spelled as a subtraction because 2147483648 does not fit an int
    // literal.
    r.Price = -2147483647 - 1;
    // 2^53 + 1, which a double cannot hold: a detour through double would give 9007199254740992
    // and break the round trip.
    r.Wide = 9007199254740993;
    r.Value = 0.1f;
    r.Big = 1.0 / 3.0;
    r.IsEpic = true;
    r.Levels = {1, -2, 3};
    r.Tags = {"", "a,b"};
    r.Weights = {0.25f, 3.0e38f};
    r.Flags = {false, true};
    r.Condition = {{1, "Counter_1", 2}, {3, "", 0}};
    r.BuildingID = {4, "扎马步", 5};
    r.Kind = Fruit::Apple;
    r.Basket = {Fruit::Pear, Fruit::None};
    r.Spot = {0.5f, -1.25f};
    return r;
}

TEST(JsonWrite, EveryFieldKindRoundTrips) {
    ItemRow original = FullRow();
    for (int indent : {-1, 2}) {
        std::string text = json::Write(original, indent);
        ItemRow back{};
        json::Result r = json::Read(text, "written", back);
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(back, original) << text;
    }
    // The value-initialised second row sends zeros and empty lists through the round trip as well.
    std::vector<ItemRow> list{original, ItemRow{}};
    std::vector<ItemRow> listBack;
    ASSERT_TRUE(json::Read(json::Write(list), "written", listBack));
    EXPECT_EQ(listBack, list);
}

TEST(JsonWrite, MembersFollowDeclarationOrderBaseFirst) {
    EXPECT_EQ(json::Write(ConditionData{1, "x", 3}), R"({"Type":1,"ID":"x","Target":3})");
    std::string text = json::Write(FullRow());
    // rfind with position 0 can match only at the start, so this is a prefix test: the base's ID
    // must come before Name.
    EXPECT_EQ(text.rfind(R"({"ID":"Item_7","Name":)", 0), 0u) << text;
    EXPECT_EQ(json::Write(Empty{}), "{}");
    EXPECT_EQ(json::Write(OnlyBase{{"x"}}), R"({"ID":"x"})");
    EXPECT_EQ(json::Write(std::vector<ConditionData>{}), "[]");
}

TEST(JsonWrite, ALongFieldListIsListedToItsEnd) {
    Wide wide{};
    wide.f39 = 39;
    std::string text = json::Write(wide);
    EXPECT_NE(text.find(R"("f38":0,"f39":39})"), std::string::npos) << text;
    Wide back{};
    // The key's capital F still has to reach f39, so names match across that difference in case.
    ASSERT_TRUE(json::Read(R"({"F39": 7, "f0": 1})", "wide", back));
    EXPECT_EQ(back.f39, 7);
    EXPECT_EQ(back.f0, 1);
}

TEST(JsonWrite, NumbersAndNamesAreWrittenPlainly) {
    ItemRow r{};
    r.Value = 0.1f;
    r.Big = 0.1;
    r.Kind = Fruit::Pear;
    r.Basket = {static_cast<Fruit>(7)};
    r.Spot = {1.5f, 2.0f};
    std::string text = json::Write(r);
    // The comma is part of the check: a float widened to double would print as 0.10000000149011612
    // and not match.
    EXPECT_NE(text.find(R"("Value":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Big":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Kind":"Pear")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Basket":[7])"), std::string::npos) << text;  // no name: its value
    EXPECT_NE(text.find(R"("Spot":[1.5,2.0])"), std::string::npos) << text;
}

TEST(JsonWrite, NonFiniteNumbersBecomeNullAndBadTextIsReplaced) {
    ItemRow r{};
    r.Value = std::numeric_limits<float>::quiet_NaN();
    r.Big = std::numeric_limits<double>::infinity();
    // The byte 0xFF never occurs in valid UTF-8; the writer must put U+FFFD, the bytes EF BF BD,
    // in its place.
    r.Name = "ok\xff";
    std::string text = json::Write(r);
    EXPECT_NE(text.find(R"("Value":null,"Big":null)"), std::string::npos) << text;
    EXPECT_NE(text.find("\"ok\xEF\xBF\xBD\""), std::string::npos) << text;

    ItemRow back{};
    // Preset to 4 so that a null read as zero would show up.
    back.Value = 4;
    ASSERT_TRUE(json::Read(text, "written", back));
    EXPECT_EQ(back.Value, 4);  // null reads as missing
}

}  // namespace
}  // namespace sw::test
