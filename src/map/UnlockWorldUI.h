#pragma once
// The price button floating over the next building to buy, on a world canvas: a coin and the
// price on a button, green when the player can pay and grey when not; a tap buys, or offers the
// bonus panel when the money is short. Pooled: the unlock manager hands one out per
// purchasable building.
#include <cstdint>

#include "core/PoolObj.h"
#include "map/UnlockData.h"
#include "platform/tween/Tween.h"

namespace sw {
class Button;
class Canvas;
class UiImage;
class UiText;
}  // namespace sw

namespace Mirvane {

class UnlockWorldUI : public PoolObj {
public:
    static constexpr const char* kPoolName = "UnlockWorldUI";
    static constexpr const char* enoughSprite = "Bt_zy_green";
    static constexpr const char* unEnoughSprite = "Img_zy_grey";
    static constexpr const char* coinSprite = "Img_zy_money";
    static constexpr const char* lockSprite = "Img_zy_lock";

    sw::UiText* texPrice = nullptr;
    sw::UiImage* imgUnlocked = nullptr;
    sw::Button* bntUnlocked = nullptr;
    sw::Canvas* canvas = nullptr;
    bool enoughMoney = false;
    UnlockData data;

    void OnCreate(const std::string& poolName) override;
    void OnRecycle() override;
    void Init(UnlockData unlock);
    void Init(std::function<void()> action);
    // Re-tests the money; swaps the picture only when affordability changed.
    void RefreshUI();
    // The button's tap.
    void UnlockDevice();

    void DoEvent(EventID eventID, const EventArgs& param) override;

private:
    void Bind();
    void ShowAffordable();

    bool bound_ = false;
    uint64_t listener_ = 0;
    sw::tween::Tween breathe_;  // an affordable button swells gently to be noticed
};

}  // namespace Mirvane
