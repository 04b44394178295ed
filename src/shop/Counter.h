#pragma once
// The scene object of one sales counter: the buy marker while it is next in line, the counter
// model once bought (popping up once right after the purchase) and the one level model that
// matches how many of its card kinds are researched.
#include <vector>

#include "core/Component_Ex.h"
#include "core/Ids.h"
#include "platform/scene/GameObject.h"

// Its parts are found by name under its object: "Box" (the buy marker), "Model" (the counter)
// and the children of "Model/Levels" (the level models, in order).
class Counter : public Mirvane::Component_Ex {
public:
    Mirvane::CounterID counterID = Mirvane::CounterID::None;
    sw::GameObject* box = nullptr;
    sw::GameObject* counter = nullptr;
    std::vector<sw::GameObject*> counterLevel;

    // Shows the counter's state; the map calls it at start and after every counter purchase.
    void Init();
    // Shows only the level model of the counter's current level.
    void CounterRefresh();
    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param) override;

protected:
    void Awake() override;

private:
    void Bind();
    bool bound_ = false;
};
