#pragma once
// The reward fly-in: a burst of coin or diamond icons from the middle of the screen that
// scatter, then fly home to the counter they add to (the money or diamond pill of the HUD).
// The first icon to land pays out: the reward is credited when the player sees it arrive.
//
//     DoRewardAnim("TX_AddMoney", moneyIcon, [amount] { DataManager::AddMoney(amount); },
//                  true, 30);
//
// Runs on unscaled time, so a sped-up or slowed-down game still shows it at its own pace.
#include <functional>
#include <string>

#include "core/PoolObj.h"

namespace sw {
class Transform;
}

namespace Mirvane {

// The pooled component of an icon template ("TX_AddMoney", "TX_AddDiamond").
class RewardIcon : public PoolObj {};

// Flies objNum icons of the pool `assetName` to `target`. When icon 0 lands, `callback` runs
// and RefreshDataUI is sent, once. With `needBounce` each icon jiggles and shrinks on the
// target before it goes back to its pool; without, it goes back as it lands. When no icon can
// be made (no icons asked for, or no template) the reward is paid at once.
void DoRewardAnim(const std::string& assetName, sw::Transform& target,
                  std::function<void()> callback, bool needBounce = true, int objNum = 30);

}  // namespace Mirvane
