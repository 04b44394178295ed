/*
 * Drives the particle system on its own object by the unscaled clock while the time scale is zero.
 * Update moves its time mark before the scale test, so the first step of a pause is one frame
 * long.
 */
#include "factoryui/PSHelper.h"

#include <cmath>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Mirvane {

SW_REGISTER_COMPONENT(PSHelper);

void PSHelper::Awake() {
    _particle = gameObject().GetComponent<sw::ParticleSystem>();
    _timeAtLastFrame = world().time().unscaledTime();
}

void PSHelper::Update() {
    const sw::Time& time = world().time();
    _deltaTime = time.unscaledTime() - _timeAtLastFrame;
    _timeAtLastFrame = time.unscaledTime();
    if (!_particle || std::fabs(time.timeScale()) >= 0.000001f)
        return;
    _particle->Simulate(static_cast<float>(_deltaTime));
    _particle->Play();
}

}  // namespace Mirvane
