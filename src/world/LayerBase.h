#pragma once
// A clickable building area: a trigger box on physics layer 11, named after the record it holds
// ("Counter_1", "Pipeline_2", "Food_3", "Office"...), with its building kind and number.
#include "core/LayerID.h"
#include "platform/scene/Component.h"

namespace Mirvane {

class LayerBase : public sw::Component {
public:
    static constexpr int kPhysicsLayer = 11;

    LayerID layerID = LayerID::None;
    NumberID numberID = NumberID::None;
};

}  // namespace Mirvane
