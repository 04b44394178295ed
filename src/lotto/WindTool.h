#pragma once
// The blower under the ball machine's dome: a trigger volume that kicks every ball inside it
// upwards (with a random sideways push) on each physics step while it works. Off, it is
// shrunk to nothing and blows no more.
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Mirvane {

class WindTool : public sw::Component {
public:
    // The balls' physics layer: the blower moves nothing else.
    static constexpr int kBallLayer = 13;
    static constexpr float kSwitchSeconds = 0.5f;

    // The upward kick per physics step; the sideways kick is up to half of it either way.
    float Power = 0.05f;

    // Hidden and still, as at the start.
    void Init();
    // Grows to full size (on) or shrinks away (off) over half a second.
    void Work(bool on);
    bool working() const { return working_; }

    // One physics step's kicks; how many bodies were kicked.
    int Blow();

protected:
    void FixedUpdate() override;

private:
    bool working_ = false;
    sw::tween::Tween grow_;
};

}  // namespace Mirvane
