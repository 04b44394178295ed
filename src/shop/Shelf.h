#pragma once
// The shelf behind a counter: per card kind on sale, as many card stacks as the stock fills
// (PipelineManager.GetRate), a pop of the stacks a delivery just filled, and the out-of-stock
// alert while a bought kind is missing.
//
// Scene shape: the children of "Levels" are the level models 0..4 (LvParent); under level k the
// descendants "A".."E" hold the stack objects of slots 0..k, whose children are what pops.
#include <array>
#include <vector>

#include "core/Component_Ex.h"
#include "core/Ids.h"
#include "platform/scene/GameObject.h"

class Shelf : public Mirvane::Component_Ex {
public:
    static constexpr int kLevels = 5;
    static constexpr float kPopSeconds = 0.5f;
    using Slot = std::vector<sw::GameObject*>;  // a slot's stack objects, bottom first

    Mirvane::CounterID c_ID = Mirvane::CounterID::None;
    std::vector<sw::GameObject*> LvParent;
    // Level -> its slots: level 0 has slot A, level 4 slots A..E.
    std::array<std::vector<Slot>, kLevels> map;
    sw::GameObject* unLack = nullptr;

    // Shows only the level model of the counter's level.
    void UpdateShelf();
    // Redraws the stacks; a delivery of kind sid to counter cid pops that slot's stacks.
    void UpdateScratchcard(Mirvane::CounterID cid, Mirvane::ScratchcardID sid);
    void RefreshUnLack();
    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Init();
    void InitMap();
    bool built_ = false;
};
