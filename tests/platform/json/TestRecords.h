#pragma once
// Record types shaped like the game's data rows, for the reader and writer tests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonCodecs.h"
#include "platform/json/JsonRecord.h"

namespace sw::test {

enum class Fruit { None = 0, Apple = 1, Pear = 2 };

inline std::string_view FruitName(Fruit f) {
    switch (f) {
        case Fruit::None:
            return "None";
        case Fruit::Apple:
            return "Apple";
        case Fruit::Pear:
            return "Pear";
    }
    return {};
}

inline std::optional<Fruit> ParseFruit(std::string_view name) {
    for (Fruit f : {Fruit::None, Fruit::Apple, Fruit::Pear})
        if (FruitName(f) == name)
            return f;
    return std::nullopt;
}

// A two-number type written as [x, y]; its codec lives in JsonWriteTest.cpp.
struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace sw::test

template <>
struct sw::json::FieldCodec<sw::test::Fruit>
    : sw::json::NamedEnumCodec<sw::test::Fruit, &sw::test::FruitName, &sw::test::ParseFruit> {};

template <>
struct sw::json::FieldCodec<sw::test::Point> {
    static bool Read(const nlohmann::ordered_json& in, sw::test::Point& out, std::string& why);
    static void Write(const sw::test::Point& value, nlohmann::ordered_json& out);
};

namespace sw::test {

struct ConditionData {
    int Type;
    std::string ID;
    int Target;
    bool operator==(const ConditionData&) const = default;
};
SW_JSON_RECORD(ConditionData, Type, ID, Target);

struct BaseRow {
    std::string ID;
    bool operator==(const BaseRow&) const = default;
};
SW_JSON_RECORD(BaseRow, ID);

struct ItemRow : BaseRow {
    std::string Name;
    int Price;
    int64_t Wide;
    float Value;
    double Big;
    bool IsEpic;
    std::vector<int> Levels;
    std::vector<std::string> Tags;
    std::vector<float> Weights;
    std::vector<bool> Flags;
    std::vector<ConditionData> Condition;
    ConditionData BuildingID;
    Fruit Kind;
    std::vector<Fruit> Basket;
    Point Spot;
    bool operator==(const ItemRow&) const = default;
};
SW_JSON_RECORD_WITH_BASE(ItemRow, BaseRow, Name, Price, Wide, Value, Big, IsEpic, Levels, Tags,
                         Weights, Flags, Condition, BuildingID, Kind, Basket, Spot);

// A record that adds nothing to its base.
struct OnlyBase : BaseRow {};
SW_JSON_RECORD_WITH_BASE(OnlyBase, BaseRow);

// A settings object whose defaults survive members missing from its file.
struct Settings {
    bool ShowTestButton = true;
    bool AdOpen = false;
    int Volume = 7;
    std::string Title = "shop";
};
SW_JSON_RECORD(Settings, ShowTestButton, AdOpen, Volume, Title);

// A type with no fields at all still reads and writes.
struct Empty {};
SW_JSON_RECORD(Empty);

// A long field list (the field macro must reach its end).
struct Wide {
    int f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
        f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37,
        f38, f39;
};
SW_JSON_RECORD(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17,
               f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34,
               f35, f36, f37, f38, f39);

// Records may nest themselves through lists.
struct TreeNode {
    std::string Name;
    std::vector<TreeNode> Children;
};
SW_JSON_RECORD(TreeNode, Name, Children);

}  // namespace sw::test
