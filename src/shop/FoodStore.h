#pragma once
// The scene object of one food store: the buy marker while it is next in line, the store model
// once bought (popping up once right after the purchase) and the goods on its shelf, one more
// stage shown as the store is upgraded.
#include <vector>

#include "core/Component_Ex.h"
#include "core/Ids.h"
#include "platform/scene/GameObject.h"

// Its parts are found by name under its object: "Store" (the store model), "Lock" (the buy
// marker, optional) and "FoodShelf" (the goods models).
class FoodStore : public Mirvane::Component_Ex {
public:
    Mirvane::FoodID foodID = Mirvane::FoodID::None;
    sw::GameObject* Store = nullptr;
    sw::GameObject* lock_Go = nullptr;  // optional
    // The children of "FoodShelf", in child order.
    std::vector<sw::GameObject*> foodObjs;

    // Shows the store's state; the map calls it at start, and it reruns on research changes.
    void Init();
    // The pop-in of a store just bought.
    void Unlock();
    // Shows goods models 0..GetModleLevel; with play, the last one's effect plays.
    void UpdateModleLevel(bool play);
    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param) override;

protected:
    void Awake() override;

private:
    void Bind();
    void GatherFoodObjs();
    bool bound_ = false;
    bool gathered_ = false;
};
