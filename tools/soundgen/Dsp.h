#pragma once
// Small signal-processing pieces the instruments and the mix are built from.
#include <cstdint>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// A block of audio: interleaved float samples, one or two channels. A looping block wraps:
// whatever is written past its end continues at its start, so a loop has no seam.
struct Buffer {
    int channels = 1;
    bool wraps = false;
    std::vector<float> samples;

    Buffer(int channelCount, size_t frameCount, bool loop)
        : channels(channelCount), wraps(loop), samples(frameCount * channelCount, 0.0f) {}
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
    // Adds a mono value at a frame, placed in the stereo field by pan (-1 left .. 1 right).
    void Add(size_t frame, float value, float pan);
    float Peak() const;
    void Scale(float gain);
};

// Deterministic noise, so every build writes the same files.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();  // -1..1
    uint32_t Bits();

private:
    uint32_t state_;
};

// Two-pole state-variable filter (Chamberlin form, stable for cutoffs below rate / 6).
class Svf {
public:
    enum class Mode { LowPass, BandPass, HighPass };
    explicit Svf(Mode mode) : mode_(mode) {}
    float Process(float in, float cutoffHz, float q);

private:
    Mode mode_;
    float low_ = 0, band_ = 0;
};

// A plain room: parallel combs into series all-passes per channel.
class Reverb {
public:
    Reverb(float room, float damping);
    // Processes the whole buffer; a wrapping buffer is run twice so the tail of its end rings
    // into its start, as it will when the loop plays round.
    void Apply(Buffer& buffer, float mix);

private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t pos = 0;
    };
    float ProcessChannel(int channel, float in);

    float feedback_, damping_;
    std::vector<Comb> combs_[2];
    std::vector<AllPass> allPasses_[2];
};

// A stereo echo that repeats at a fixed time, alternating sides.
void ApplyEcho(Buffer& buffer, float seconds, float feedback, float mix);

float DbToGain(float db);
// Hz of a note name such as "A4" (440), "C#5" or "Bb3"; 0 when it is not a note.
double NoteHz(std::string_view name);
// MIDI number of a note name; -1 when it is not a note.
int NoteNumber(std::string_view name);
double MidiHz(int note);

}  // namespace soundgen
