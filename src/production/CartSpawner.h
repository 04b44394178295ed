#pragma once
// The cart that carries finished batches to the shelves arrives with the shop floor. The
// production manager asks for it once a run through this seam; with no floor to put it on,
// nothing is created (logged) and the manager asks again when the next line is bought.
#include "platform/base/Log.h"
#include "platform/scene/Served.h"

namespace Mirvane {

class CartSpawner {
public:
    virtual ~CartSpawner() = default;
    // Creates the pooled "Cart" at the cart waiting point 等待点 (index 0); true once it exists.
    virtual bool CreateCart() = 0;
};

// The floor serving the current world; set when it starts, cleared when it goes.
using CartSpawnerSlot = sw::Served<CartSpawner>;

inline bool SpawnCart() {
    CartSpawner* floor = CartSpawnerSlot::Find("没有店面场景, 暂不创建手推车");
    return floor && floor->CreateCart();
}

}  // namespace Mirvane
