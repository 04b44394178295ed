/*
 * Handles a system's life cycle and turns its particles into world-space quads. Enabling lists the
 * system in the registry and may start it; each update advances it only while it is alive.
 * Particles() rebuilds the cached quads when quadsDirty_ is set or, in local space, when the
 * transform has changed.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>

#include "platform/particles/ParticleRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sw {

SW_REGISTER_COMPONENT(ParticleSystem);

int ParticleRegistry::liveParticleCount() const {
    int count = 0;
    for (const ParticleSystem* system : systems_)
        count += system->particleCount();
    return count;
}

void ParticleSystem::OnEnable() {
    ParticleRegistry::Instance().systems_.push_back(this);
    if (settings_.playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop(ParticleStop::StopEmittingAndClear);
    // Asking HasInstance first avoids touching the registry once it is gone, as at shutdown.
    if (ParticleRegistry::HasInstance())
        std::erase(ParticleRegistry::Instance().systems_, this);
}

void ParticleSystem::Update() {
    if (IsAlive())
        Advance(world().time().deltaTime());
}

void ParticleSystem::Play() {
    if (playing_)
        return;
    playing_ = true;
    emitting_ = true;
    // clock_ is left running, so particles still out from an earlier run keep their ages.
    playTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop(ParticleStop mode) {
    playing_ = false;
    emitting_ = false;
    if (mode == ParticleStop::StopEmittingAndClear)
        Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
    quadsDirty_ = true;
}

void ParticleSystem::Simulate(float seconds) {
    if (!IsAlive())
        Play();
    Advance(seconds);
}

std::span<const ParticleQuad> ParticleSystem::Particles() const {
    const Transform& t = transform();
    const bool local = settings_.space == ParticleSpace::Local;
    if (!quadsDirty_ && (!local || quadsVersion_ == t.version()))
        return quads_;
    quads_.clear();
    const Vector3 halfGravity = settings_.gravity * 0.5f;
    for (const Particle& p : particles_) {
        const auto age = static_cast<float>(clock_ - p.birth);
        const float life = p.lifetime > 0 ? std::clamp(age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        Vector3 position = p.origin + p.velocity * age;
        if (local)
            position = t.TransformPoint(position);
        // Added after the transform, so gravity pulls along world axes however the emitter is
        // turned: -10 on y at age 2 gives -5 × 4 = -20.
        position += halfGravity * (age * age);
        const float size = p.size * mathf::Lerp(1.0f, settings_.endSize, life);
        const Color color = p.color * Color::Lerp(Color::White(), settings_.endColor, life);
        quads_.push_back({position, size, color});
    }
    quadsVersion_ = t.version();
    quadsDirty_ = false;
    return quads_;
}

}  // namespace sw
