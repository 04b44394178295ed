#include "shop/LotttoReward.h"

#include "platform/scene/Transform.h"
#include "shop/FaceCamera.h"
#include "shop/LottoPrize.h"

using namespace Mirvane;

void LotttoReward::Awake() {
    if (sw::Transform* found = transform().Find("Reward"))
        reward = &found->gameObject();
}

void LotttoReward::Start() {
    FaceCamera(transform());
    transform().SetLocalScale({1, 1, 1});
    if (reward && LottoCanAcceptPrize())
        reward->SetActive(true);
}

void LotttoReward::DoEvent(EventID eventID, const EventArgs& param) {
    Component_Ex::DoEvent(eventID, param);
    // false: the draw is over, so there is a prize to collect.
    if (eventID == EventID::LottoStateChange && param[0].Is<bool>() && !param[0].As<bool>() &&
        reward)
        reward->SetActive(true);
}
