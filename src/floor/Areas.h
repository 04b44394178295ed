/*
 * Gives each kind of destination its own enum, so one kind cannot be passed for another, and turns
 * a path range into the bit mask of its walkable graph. Four of the enums also carry a table of
 * names; for FoodArea, FunctionArea and RichManArea those names are what PointManager searches the
 * scene for.
 */
#pragma once
// Named places agents walk or drive to, and the walkable graphs they may use.
#include "core/EnumNames.h"

namespace Mirvane {

enum class NpcArea : int { 顾客路径 = 0, 柜台 = 1, 排队 = 2, 上车点 = 3, 排队退出点 = 4 };
enum class CarArea : int { 起点 = 0, 终点 = 1, 停车点 = 2, 中间点 = 3, 检查点 = 4 };
enum class FoodArea : int {
    卷纸区交互点 = 1,
    面包区交互点 = 2,
    牛奶交互点 = 3,
    水果区交互点 = 4,
    薯片交互点 = 5,
    饮料区交互点 = 6
};
enum class FunctionArea : int { 中奖点交互点 = 0, 乐透台交互点 = 1 };
enum class PaperCarArea : int { 起点 = 0, 终点 = 1, 倒车点 = 2 };
enum class CartArea : int { 流水线 = 0, 柜台 = 1, 等待点 = 2, 员工车子显隐点 = 3 };
enum class RichManArea : int { 土豪跳舞点 = 0, 土豪消失点 = 1 };
// A movement order with range r may only use walkable graph r (mask 1 << r).
enum class PathRange : int { 室内 = 0, 外围 = 1, 手推车 = 2 };

// Ranges are bit positions, so their values must stay distinct and small enough to shift an int
// by: 室内 gives 1, 外围 gives 2, 手推车 gives 4.
constexpr int GraphMask(PathRange range) {
    return 1 << static_cast<int>(range);
}

// These strings double as marker object names, so changing one without renaming the marker in the
// scene makes its lookup return null.
template <>
struct EnumNames<FoodArea> {
    static constexpr std::string_view kTypeName = "FoodArea";
    static constexpr EnumEntry<FoodArea> kEntries[] = {
        {FoodArea::卷纸区交互点, "卷纸区交互点"}, {FoodArea::面包区交互点, "面包区交互点"},
        {FoodArea::牛奶交互点, "牛奶交互点"},     {FoodArea::水果区交互点, "水果区交互点"},
        {FoodArea::薯片交互点, "薯片交互点"},     {FoodArea::饮料区交互点, "饮料区交互点"},
    };
};
template <>
struct EnumNames<FunctionArea> {
    static constexpr std::string_view kTypeName = "FunctionArea";
    static constexpr EnumEntry<FunctionArea> kEntries[] = {
        {FunctionArea::中奖点交互点, "中奖点交互点"}, {FunctionArea::乐透台交互点, "乐透台交互点"}};
};
template <>
struct EnumNames<RichManArea> {
    static constexpr std::string_view kTypeName = "RichManArea";
    static constexpr EnumEntry<RichManArea> kEntries[] = {{RichManArea::土豪跳舞点, "土豪跳舞点"},
                                                          {RichManArea::土豪消失点, "土豪消失点"}};
};
template <>
struct EnumNames<PathRange> {
    static constexpr std::string_view kTypeName = "PathRange";
    static constexpr EnumEntry<PathRange> kEntries[] = {
        {PathRange::室内, "室内"}, {PathRange::外围, "外围"}, {PathRange::手推车, "手推车"}};
};

}  // namespace Mirvane
