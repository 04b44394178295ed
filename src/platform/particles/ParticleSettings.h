#pragma once
// What a particle effect looks like: the values a prefab sets on a ParticleSystem.
#include <vector>

#include "platform/base/Random.h"
#include "platform/math/Vector.h"

namespace sw {

struct FloatRange {
    float min = 1, max = 1;
    float Sample(RandomStream& random) const { return random.Range(min, max); }
};

struct ColorRange {
    Color a = Color::White(), b = Color::White();  // each particle takes a colour between them
};

// `count` particles at `time` seconds into each cycle, `cycles` times, `interval` apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

enum class ParticleSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted (exhaust behind a driving car)
};

enum class EmitterShape {
    Cone,    // up the emitter's +Y, spreading by coneAngle, from a disc of `radius`
    Sphere,  // every direction, from a ball of `radius`
};

struct ParticleSettings {
    float duration = 5;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;  // plays each time the object is switched on
    FloatRange lifetime{1, 1};
    FloatRange speed{5, 5};  // m/s
    FloatRange size{1, 1};   // m, side of the drawn quad
    ColorRange startColor;
    Vector3 gravity{};  // m/s², world space
    float rate = 10;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleSpace space = ParticleSpace::Local;
    EmitterShape shape = EmitterShape::Cone;
    float coneAngle = 25;  // degrees from the axis
    float radius = 0;
    // Over a particle's life its colour goes from its start colour to start × endColor, and its
    // size from its start size to start × endSize.
    Color endColor = Color::White();
    float endSize = 1;
    bool additive = false;  // drawn with additive blending (glows) instead of alpha
};

}  // namespace sw
