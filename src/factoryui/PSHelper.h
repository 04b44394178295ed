#pragma once
// Keeps a particle effect moving while the game is paused (time scale 0): each frame it
// advances the effect by the real time since the last frame.
#include "platform/scene/Component.h"

namespace sw {
class ParticleSystem;
}

namespace Mirvane {

class PSHelper : public sw::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    sw::ParticleSystem* _particle = nullptr;
    double _deltaTime = 0;
    double _timeAtLastFrame = 0;
};

}  // namespace Mirvane
