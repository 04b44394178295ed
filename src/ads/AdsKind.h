#pragma once
// The rewarded offers the HUD cycles through: each has its button, its panel, the advert
// placement it asks for, a cool-down before the button comes back and the side it leaves by.
#include <string_view>

#include "core/EnumNames.h"
#include "core/RewardedAds.h"

namespace Mirvane {

enum class AdsKind : int {
    CashReward = 0,
    FreeNote = 1,
    Diamond = 2,
    Boost = 3,
    Income = 4,  // the income multiplier: its button never leaves
    AutoFilling = 5,
    Shop = 6,
};

template <>
struct EnumNames<AdsKind> {
    static constexpr std::string_view kTypeName = "AdsKind";
    static constexpr EnumEntry<AdsKind> kEntries[] = {
        {AdsKind::CashReward, "CashReward"},
        {AdsKind::FreeNote, "FreeNote"},
        {AdsKind::Diamond, "Diamond"},
        {AdsKind::Boost, "Boost"},
        {AdsKind::Income, "Income"},
        {AdsKind::AutoFilling, "AutoFilling"},
        {AdsKind::Shop, "Shop"},
    };
};

// The kinds whose buttons come and go, in the order their cool-downs start.
inline constexpr AdsKind kCyclingAds[] = {AdsKind::CashReward,  AdsKind::FreeNote,
                                          AdsKind::Diamond,     AdsKind::Boost,
                                          AdsKind::AutoFilling, AdsKind::Shop};

// Real seconds before the kind's button comes back; 0 for the income button and for a value
// that names no kind.
constexpr int GetCDTime(AdsKind kind) {
    switch (kind) {
        case AdsKind::CashReward:
            return 40;
        case AdsKind::FreeNote:
            return 50;
        case AdsKind::Diamond:
            return 60;
        case AdsKind::Boost:
            return 70;
        case AdsKind::AutoFilling:
            return 80;
        case AdsKind::Shop:
            return 90;
        default:
            return 0;
    }
}

// Game seconds a button stays on screen when nobody taps it.
constexpr int GetShowTime(AdsKind) {
    return 30;
}

// Where a button rests when it is out of sight: its local X, left or right of its column.
constexpr float kAdsExitDistance = 250;
constexpr float GetExitX(AdsKind kind) {
    switch (kind) {
        case AdsKind::CashReward:
        case AdsKind::Boost:
        case AdsKind::AutoFilling:
            return -kAdsExitDistance;
        case AdsKind::FreeNote:
        case AdsKind::Diamond:
        case AdsKind::Shop:
            return kAdsExitDistance;
        default:
            return 0;
    }
}

constexpr AdsType GetAdsType(AdsKind kind) {
    switch (kind) {
        case AdsKind::CashReward:
            return AdsType::JL_VipBonus;
        case AdsKind::FreeNote:
            return AdsType::JL_FreeCash;
        case AdsKind::Diamond:
            return AdsType::JL_DiamondBonus;
        case AdsKind::Boost:
            return AdsType::JL_BoostCustomer;
        case AdsKind::Income:
            return AdsType::JL_DoubleIncome;
        case AdsKind::AutoFilling:
            return AdsType::JL_AutoFillling;
        case AdsKind::Shop:
            return AdsType::JL_Shopaholic;
    }
    return AdsType::JL_VipBonus;
}

}  // namespace Mirvane
