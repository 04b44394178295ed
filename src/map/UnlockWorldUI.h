#pragma once
// The price button floating over the next building to buy. It shows the price, green when the
// player can pay and grey when not; a tap buys, or offers the bonus panel when the money is
// short. Pooled: the unlock manager hands one out per purchasable building.
#include <cstdint>

#include "core/PoolObj.h"
#include "map/UnlockData.h"

namespace sw {
class Button;
class UiImage;
class UiText;
class MeshRenderer;
}  // namespace sw

namespace Mirvane {

class UnlockWorldUI : public PoolObj {
public:
    static constexpr const char* kPoolName = "UnlockWorldUI";
    static constexpr const char* enoughSprite = "Bt_zy_green";
    static constexpr const char* unEnoughSprite = "Img_zy_grey";

    sw::UiText* texPrice = nullptr;
    sw::UiImage* imgUnlocked = nullptr;
    sw::Button* bntUnlocked = nullptr;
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
};

}  // namespace Mirvane
