// Advancing a particle system: emission scheduled on the play time, split at bursts and cycle
// ends so that one long step emits the same particles, in the same order, as many short ones.
#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace sw {

void ParticleSystem::Advance(double seconds) {
    if (seconds <= 0)
        return;
    const double start = playTime_, end = playTime_ + seconds;
    const double duration = std::max(1e-3, static_cast<double>(settings_.duration));
    double t = start;
    while (emitting_ && t < end) {
        if (!settings_.looping && t >= duration) {
            emitting_ = false;
            break;
        }
        const double cycleStart = settings_.looping ? std::floor(t / duration) * duration : 0.0;
        const double segmentEnd = std::min(end, cycleStart + duration);
        // Burst firings inside [t, segmentEnd), in time order.
        struct Firing {
            double at;
            const ParticleBurst* burst;
        };
        std::vector<Firing> firings;
        for (const ParticleBurst& burst : settings_.bursts)
            for (int k = 0; k < std::max(1, burst.cycles); ++k) {
                const double at = cycleStart + burst.time + k * static_cast<double>(burst.interval);
                if (at >= t && at < segmentEnd && at < cycleStart + duration)
                    firings.push_back({at, &burst});
            }
        std::stable_sort(firings.begin(), firings.end(),
                         [](const Firing& a, const Firing& b) { return a.at < b.at; });
        for (const Firing& firing : firings) {
            EmitRate(t, firing.at);
            t = firing.at;
            EmitBurst(*firing.burst, firing.at);
        }
        EmitRate(t, segmentEnd);
        t = segmentEnd;
    }
    if (!settings_.looping && end >= duration)
        emitting_ = false;

    playTime_ = end;
    clock_ += seconds;
    RemoveDead(clock_);
    if (!emitting_ && particles_.empty())
        playing_ = false;
    quadsDirty_ = true;
}

void ParticleSystem::EmitRate(double from, double to) {
    if (settings_.rate <= 0 || to <= from)
        return;
    const double rate = settings_.rate;
    rateCarry_ += (to - from) * rate;
    while (rateCarry_ >= 1.0) {
        rateCarry_ -= 1.0;
        // The moment the count crossed a whole particle.
        Emit(to - rateCarry_ / rate);
    }
}

void ParticleSystem::EmitBurst(const ParticleBurst& burst, double at) {
    for (int i = 0; i < burst.count; ++i)
        Emit(at);
}

void ParticleSystem::RemoveDead(double now) {
    std::erase_if(particles_, [now](const Particle& p) { return p.birth + p.lifetime <= now; });
}

void ParticleSystem::Emit(double at) {
    // `at` is on the play time; particles age on the clock, which runs alongside it.
    const double birth = clock_ + (at - playTime_);
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) {
        RemoveDead(birth);
        if (static_cast<int>(particles_.size()) >= settings_.maxParticles)
            return;
    }
    RandomStream& random = random::Looks();
    Particle p;
    p.birth = birth;
    p.lifetime = std::max(0.0f, settings_.lifetime.Sample(random));
    const float speed = settings_.speed.Sample(random);
    p.size = settings_.size.Sample(random);
    p.color = Color::Lerp(settings_.startColor.a, settings_.startColor.b, random.Value());

    // Three draws for the shape whichever it is, so every particle takes the same count.
    const float u = random.Value(), v = random.Value();
    const float phi = random.Range(0.0f, 2 * kPi);
    Vector3 direction, offset;
    if (settings_.shape == EmitterShape::Cone) {
        const float cosMax = std::cos(settings_.coneAngle * kDeg2Rad);
        const float cosTheta = 1 - u * (1 - cosMax);
        const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
        direction = {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
        offset = Vector3{std::cos(phi), 0, std::sin(phi)} * (settings_.radius * std::sqrt(v));
    } else {
        const float z = 2 * u - 1;
        const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {ring * std::cos(phi), z, ring * std::sin(phi)};
        offset = direction * (settings_.radius * std::cbrt(v));
    }
    p.origin = offset;
    p.velocity = direction * speed;
    if (settings_.space == ParticleSpace::World) {
        const Transform& t = transform();
        p.origin = t.TransformPoint(offset);
        p.velocity = t.TransformDirection(p.velocity);
    }
    // One born and dead inside a long step is still drawn for, then dropped with the dead.
    particles_.push_back(p);
}

}  // namespace sw
