#pragma once
// A particle effect, simulated by time: each particle's place, size and colour follow from its
// age in closed form, so advancing 1.5 s in one call (Simulate) gives the same particles as
// 90 frames of 1/60 s. Randomness comes from the looks stream.
//
// For the renderer: ParticleRegistry lists the live systems of the world; each system's
// Particles() is a plain span of world-space camera-facing quads, valid until the system next
// changes (the next frame).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/particles/ParticleSettings.h"
#include "platform/scene/Component.h"

namespace sw {

struct ParticleQuad {
    Vector3 position;  // world space, the quad's centre
    float size;        // side length in metres
    Color color;       // straight (not premultiplied) alpha
};

enum class ParticleStop {
    StopEmitting,          // particles already out live their lives
    StopEmittingAndClear,  // they vanish at once
};

class ParticleSystem : public Component {
public:
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // Starts a stopped system from the beginning of its cycle; a playing one goes on.
    void Play();
    void Stop(ParticleStop mode = ParticleStop::StopEmitting);
    void Clear();
    // Advances by seconds as if that much time had passed, without restarting; a system that
    // is not alive starts playing first.
    void Simulate(float seconds);

    // From Play until Stop, or until a non-looping system's cycle is over and its last
    // particle has died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds since Play.
    double time() const { return playTime_; }

    std::span<const ParticleQuad> Particles() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vector3 origin;    // in the system's space at birth
        Vector3 velocity;  // likewise
        double birth;      // on the system's clock
        float lifetime;
        float size;
        Color color;
    };

    void Advance(double seconds);
    void EmitRate(double from, double to);
    void EmitBurst(const ParticleBurst& burst, double at);
    void Emit(double at);
    void RemoveDead(double now);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    double playTime_ = 0;   // since Play: drives emission
    double clock_ = 0;      // never goes back: particles age on it
    double rateCarry_ = 0;  // fraction of the next particle already accumulated

    mutable std::vector<ParticleQuad> quads_;
    mutable uint64_t quadsVersion_ = ~uint64_t{0};  // transform version the quads were made at
    mutable bool quadsDirty_ = true;
};

}  // namespace sw
