#pragma once
// The scene object of one line: shows the outline, the floor hole or the machinery by the
// line's state, and each of its five pieces of equipment at its upgrade tier.
#include <array>

#include "core/Component_Ex.h"
#include "core/Ids.h"
#include "platform/scene/GameObject.h"

class Pipeline : public Mirvane::Component_Ex {
public:
    Mirvane::PipelineID pipelineID = Mirvane::PipelineID::None;
    sw::GameObject* line = nullptr;
    sw::GameObject* pipeline = nullptr;
    sw::GameObject* hole = nullptr;
    std::array<sw::GameObject*, 4> wheels{}, colorings{}, fans{}, printings{}, stamps{};
    std::array<int, 5> levels{};
    int pipelineLevel = 0;

    // Tier of a piece of equipment at that level: 0 below 10, then one per 10 levels, at most 3.
    static int Tier(int level);
    // Finds its parts under its object ("Outline", "Hole", "Machinery/<piece>/Tier_j").
    void Bind();
    void Init();
};
