#pragma once
// The out-of-stock alert over a counter's shelf: a bubble that faces the camera and wiggles,
// with a world-space button ("Canvas" child) that opens the card panel for its counter.
#include "core/Ids.h"
#include "platform/scene/Component.h"

namespace sw {
class Button;
}

class UnLack : public sw::Component {
public:
    static constexpr float kWiggleDegrees = 20;
    static constexpr float kWiggleStepSeconds = 0.1f;
    static constexpr float kWigglePauseSeconds = 1.5f;

    Mirvane::CounterID c_ID = Mirvane::CounterID::None;
    sw::Button* btnClick = nullptr;

    // A tap: the card panel of counter c_ID, as a pop-up.
    void OnClick();

protected:
    void Start() override;
};
