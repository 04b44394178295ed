/*
 * Picks the sprite name of a shared button or money icon from its state, and gives the atlases
 * typed ids with their names. The functions are constexpr and return views of string literals, so
 * nothing is allocated and a result stays valid for the whole run. Only the sprite's name comes
 * back, so the caller still has to know which atlas to look in.
 */
#pragma once
// Sprite atlases and the names of the shared button and money sprites.
#include <string_view>

#include "core/EnumNames.h"

namespace Mirvane {

enum class AtlasType : int {
    // Zero is a real atlas, so a value-initialised AtlasType means CommonAtlas, not an empty
    // choice.
    CommonAtlas = 0,
    EvaluateAtlas = 1,
    MainUIAtlas = 2,
    OfficeAtlas = 3,
    ResearchAtlas = 4,
    ScratchcardAtlas = 5,
    SettingsAtlas = 6,
    TaskAtlas = 7,
    FoodAtlas = 8,
    IconAtlas = 9,
};

template <>
struct EnumNames<AtlasType> {
    static constexpr std::string_view kTypeName = "AtlasType";
    static constexpr EnumEntry<AtlasType> kEntries[] = {
        {AtlasType::CommonAtlas, "CommonAtlas"},
        {AtlasType::EvaluateAtlas, "EvaluateAtlas"},
        {AtlasType::MainUIAtlas, "MainUIAtlas"},
        {AtlasType::OfficeAtlas, "OfficeAtlas"},
        {AtlasType::ResearchAtlas, "ResearchAtlas"},
        {AtlasType::ScratchcardAtlas, "ScratchcardAtlas"},
        {AtlasType::SettingsAtlas, "SettingsAtlas"},
        {AtlasType::TaskAtlas, "TaskAtlas"},
        {AtlasType::FoodAtlas, "FoodAtlas"},
        {AtlasType::IconAtlas, "IconAtlas"},
    };
};

namespace IconTool {
inline constexpr std::string_view bntMainUIActivate = "Bt_zy_green";
inline constexpr std::string_view bntMainUIUnactivated = "Img_zy_grey";
inline constexpr std::string_view bntCommonActivate = "Bt_ty_green1";
inline constexpr std::string_view bntCommonUnactivated = "Bt_ty_grey1";
inline constexpr std::string_view bntCommonlock = "Bt_ty_red1";
inline constexpr std::string_view moneyActivate = "Img_ty_cash2";
inline constexpr std::string_view moneyUnActivate = "Img_ty_cash2grey";

constexpr std::string_view GetBntIconName(bool isActivate, AtlasType atlas) {
    // MainUIAtlas alone has its own pair; every other atlas falls through to the common one, so
    // false with OfficeAtlas gives Bt_ty_grey1.
    if (atlas == AtlasType::MainUIAtlas)
        return isActivate ? bntMainUIActivate : bntMainUIUnactivated;
    return isActivate ? bntCommonActivate : bntCommonUnactivated;
}
constexpr std::string_view GetBntLockName() {
    return bntCommonlock;
}
constexpr std::string_view GetMoneyIconName(bool isActivate) {
    return isActivate ? moneyActivate : moneyUnActivate;
}
}  // namespace IconTool

}  // namespace Mirvane
