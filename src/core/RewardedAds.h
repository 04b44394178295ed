#pragma once
// Rewarded adverts: a panel asks for one at a placement and is told whether the player earned
// the reward. The ad service serves this once it exists; until then a request is granted at
// once, as the service's test mode does, which is logged.
#include <functional>

#include "core/EnumNames.h"
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

// Where an advert is shown from; the member name is the placement's name.
enum class AdsType : int {
    JL_VipBonus = 0,
    JL_FreeCash = 1,
    JL_DoubleIncome = 2,
    JL_DiamondBonus = 3,
    JL_BoostCustomer = 4,
    JL_Shopaholic = 5,
    JL_AutoFillling = 6,
    JL_Odds = 7,
    JL_PowerBall = 8,
    JL_OrderFinish = 9,
    JL_Start = 10,
    JL_Offline = 11,
};

template <>
struct EnumNames<AdsType> {
    static constexpr std::string_view kTypeName = "AdsType";
    static constexpr EnumEntry<AdsType> kEntries[] = {
        {AdsType::JL_VipBonus, "JL_VipBonus"},
        {AdsType::JL_FreeCash, "JL_FreeCash"},
        {AdsType::JL_DoubleIncome, "JL_DoubleIncome"},
        {AdsType::JL_DiamondBonus, "JL_DiamondBonus"},
        {AdsType::JL_BoostCustomer, "JL_BoostCustomer"},
        {AdsType::JL_Shopaholic, "JL_Shopaholic"},
        {AdsType::JL_AutoFillling, "JL_AutoFillling"},
        {AdsType::JL_Odds, "JL_Odds"},
        {AdsType::JL_PowerBall, "JL_PowerBall"},
        {AdsType::JL_OrderFinish, "JL_OrderFinish"},
        {AdsType::JL_Start, "JL_Start"},
        {AdsType::JL_Offline, "JL_Offline"},
    };
};

class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    // result(true) exactly when the player earned the reward; result may be empty.
    virtual void ShowRewardAds(AdsType adsType, std::function<void(bool)> result) = 0;
};

using RewardedAdsSlot = sw::Served<RewardedAds>;

inline void ShowRewardAds(AdsType adsType, std::function<void(bool)> result) {
    if (RewardedAds* ads = RewardedAdsSlot::Find("广告服务尚未接入, 按测试模式直接发放奖励")) {
        ads->ShowRewardAds(adsType, std::move(result));
        return;
    }
    if (result)
        result(true);
}

}  // namespace Mirvane
