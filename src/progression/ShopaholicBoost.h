#pragma once
// Whether the shopaholic boost (doubled purchases, the HUD's IsShop flag) runs right now. The
// boost panels serve it once they exist; until then no boost runs, which is logged.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class ShopaholicBoost {
public:
    virtual ~ShopaholicBoost() = default;
    virtual bool IsShop() const = 0;
};

// The boosts of the current world; set when they start, cleared when they go.
using ShopaholicBoostSlot = sw::Served<ShopaholicBoost>;

inline bool IsShopaholicBoost() {
    ShopaholicBoost* boosts = ShopaholicBoostSlot::Find("购物狂加成视为未开启");
    return boosts && boosts->IsShop();
}

}  // namespace Mirvane
