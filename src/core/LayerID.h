#pragma once
// The kinds of building on the map and a building's number within its kind. Purchases and
// upgrades name the kind first in their events.
#include "core/EnumNames.h"

namespace Mirvane {

enum class LayerID : int {
    None = -1,
    架子区 = 0,      // the sales counters' shelves
    流水线区 = 1,    // production lines
    食品区 = 2,      // food stores
    柜台区 = 3,      // cashier desks
    乐透台 = 4,      // the lotto stage
    办公室 = 5,      // offices
    中奖台 = 6,      // the prize desk
    流水线装备 = 7,  // a line's equipment
};

enum class NumberID : int {
    None = 0,
    One = 1,
    Tow = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7
};

template <>
struct EnumNames<LayerID> {
    static constexpr std::string_view kTypeName = "LayerID";
    static constexpr EnumEntry<LayerID> kEntries[] = {
        {LayerID::None, "None"},
        {LayerID::架子区, "架子区"},
        {LayerID::流水线区, "流水线区"},
        {LayerID::食品区, "食品区"},
        {LayerID::柜台区, "柜台区"},
        {LayerID::乐透台, "乐透台"},
        {LayerID::办公室, "办公室"},
        {LayerID::中奖台, "中奖台"},
        {LayerID::流水线装备, "流水线装备"},
    };
};

template <>
struct EnumNames<NumberID> {
    static constexpr std::string_view kTypeName = "NumberID";
    static constexpr EnumEntry<NumberID> kEntries[] = {
        {NumberID::None, "None"},   {NumberID::One, "One"},     {NumberID::Tow, "Tow"},
        {NumberID::Three, "Three"}, {NumberID::Four, "Four"},   {NumberID::Five, "Five"},
        {NumberID::Six, "Six"},     {NumberID::Seven, "Seven"},
    };
};

}  // namespace Mirvane
