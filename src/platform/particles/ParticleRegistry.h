#pragma once
// Every enabled ParticleSystem of the world, for the renderer:
//
//     for (const ParticleSystem* system : ParticleRegistry::Instance().systems())
//         for (const ParticleQuad& quad : system->Particles())
//             DrawBillboard(quad.position, quad.size, quad.color, system->settings().additive);
//
// Systems with nothing alive give an empty span.
#include <span>
#include <vector>

#include "platform/scene/Singleton.h"

namespace sw {

class ParticleSystem;

class ParticleRegistry : public Singleton<ParticleRegistry> {
public:
    std::span<ParticleSystem* const> systems() const { return systems_; }
    int liveParticleCount() const;

private:
    friend class Singleton<ParticleRegistry>;
    friend class ParticleSystem;
    ParticleRegistry() = default;

    std::vector<ParticleSystem*> systems_;
};

}  // namespace sw
