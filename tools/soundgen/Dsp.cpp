/*
 * Sample-level building blocks: mixing mono values into a Buffer, repeatable noise, a filter, a
 * reverb, an echo, and conversions from decibels and note names. Rng, Svf and Reverb keep state
 * between calls, so samples must reach them in time order. Reverb and ApplyEcho build their wet
 * signal beside the untouched dry one and mix it in at the end. For a wrapping buffer they go
 * round twice, the second round starting from what the first left behind.
 */
#include "soundgen/Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

// A frame past the end is dropped, or folded back if the buffer wraps: with 100 frames, frame 230
// lands on 30. An empty buffer returns before the modulo, which would divide by zero.
void Buffer::Add(size_t frame, float value, float pan) {
    if (frame >= frames()) {
        if (!wraps || frames() == 0)
            return;
        frame %= frames();
    }
    if (channels == 1) {
        samples[frame] += value;
        return;
    }
    // Equal-power panning.
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> * 0.25f;
    // Pan 0 gives an angle of pi/4 and about 0.707 on each side; the squares of the two gains sum
    // to 1.
    samples[frame * 2] += value * std::cos(angle);
    samples[frame * 2 + 1] += value * std::sin(angle);
}

float Buffer::Peak() const {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

void Buffer::Scale(float gain) {
    for (float& s : samples)
        s *= gain;
}

// A state of zero would stay zero for good, hence the constructor's replacement of a zero seed.
uint32_t Rng::Bits() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Rng::Next() {
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just under 2, so the
    // result stays below 1.
    return static_cast<float>(Bits() >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

float Svf::Process(float in, float cutoffHz, float q) {
    float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(cutoffHz, kSampleRate / 6.0f) /
                              kSampleRate);
    float damp = 1.0f / std::max(q, 0.5f);
    // The order matters: low takes the previous band, high the new low, and band the new high.
    low_ += f * band_;
    float high = in - low_ - damp * band_;
    band_ += f * high;
    switch (mode_) {
        case Mode::LowPass:
            return low_;
        case Mode::BandPass:
            return band_;
        case Mode::HighPass:
            return high;
    }
    return in;
}

Reverb::Reverb(float room, float damping)
    : feedback_(0.7f + 0.28f * std::clamp(room, 0.0f, 1.0f)), damping_(damping) {
    // Delay lengths in samples at 44.1 kHz, the right channel slightly longer for width.
    const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491};
    const int allPasses[] = {556, 441, 341};
    for (int ch = 0; ch < 2; ++ch) {
        for (int len : combs)
            combs_[ch].push_back({std::vector<float>(static_cast<size_t>(len + ch * 23), 0.0f)});
        for (int len : allPasses)
            allPasses_[ch].push_back(
                {std::vector<float>(static_cast<size_t>(len + ch * 23), 0.0f)});
    }
}

float Reverb::ProcessChannel(int ch, float in) {
    float out = 0;
    for (Comb& c : combs_[ch]) {
        float y = c.line[c.pos];
        // A low-pass inside the feedback loop, so high frequencies die away sooner than low ones.
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.line[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    out *= 1.0f / static_cast<float>(combs_[ch].size());
    for (AllPass& a : allPasses_[ch]) {
        float delayed = a.line[a.pos];
        a.line[a.pos] = out + delayed * 0.5f;
        a.pos = (a.pos + 1) % a.line.size();
        out = delayed - out;
    }
    return out;
}

void Reverb::Apply(Buffer& buffer, float mix) {
    size_t frames = buffer.frames();
    int passes = buffer.wraps ? 2 : 1;
    std::vector<float> wet(buffer.samples.size(), 0.0f);
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < frames; ++i)
            for (int ch = 0; ch < buffer.channels; ++ch) {
                // A mono buffer feeds one channel of the room.
                wet[i * buffer.channels + ch] =
                    ProcessChannel(ch, buffer.samples[i * buffer.channels + ch]);
            }
    for (size_t i = 0; i < buffer.samples.size(); ++i)
        buffer.samples[i] += wet[i] * mix;
}

void ApplyEcho(Buffer& buffer, float seconds, float feedback, float mix) {
    size_t delay = static_cast<size_t>(seconds * kSampleRate);
    size_t frames = buffer.frames();
    if (delay == 0 || delay >= frames)
        return;
    int ch = buffer.channels;
    std::vector<float> wet(buffer.samples.size(), 0.0f);
    // Ping-pong: each repeat lands on the other side. A loop runs twice to settle its tail.
    int passes = buffer.wraps ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < frames; ++i) {
            // For a one-shot, a source before the start is marked by the out-of-range index
            // frames. A loop reaches back round its end: with 1000 frames and a delay of 300,
            // frame 100 reads frame 800.
            size_t from = i >= delay ? i - delay : (buffer.wraps ? i + frames - delay : frames);
            for (int c = 0; c < ch; ++c) {
                float back = 0;
                if (from < frames) {
                    int other = ch == 2 ? 1 - c : c;
                    // The dry sample makes the first repeat and the earlier wet one the rest, each
                    // weaker by the feedback factor.
                    back = buffer.samples[from * ch + other] + wet[from * ch + other] * feedback;
                }
                wet[i * ch + c] = back;
            }
        }
    for (size_t i = 0; i < buffer.samples.size(); ++i)
        buffer.samples[i] += wet[i] * mix;
}

float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// Reads a letter, an optional # or b, an optional minus and digits. "C#5" is (5 + 1) * 12 + 1 =
// 73, and "Bb3" is (3 + 1) * 12 + 10 = 58.
int NoteNumber(std::string_view name) {
    if (name.size() < 2)
        return -1;
    // Semitones above C, because octave numbers change at C and not at A.
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G')
        return -1;
    int semi = kSemis[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semi, ++i;
    else if (name[i] == 'b')
        --semi, ++i;
    if (i >= name.size())
        return -1;
    int octave = 0;
    bool negative = name[i] == '-';
    if (negative)
        ++i;
    if (i >= name.size())
        return -1;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        octave = octave * 10 + (name[i] - '0');
    }
    if (negative)
        octave = -octave;
    return (octave + 1) * 12 + semi;
}

double MidiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

double NoteHz(std::string_view name) {
    int n = NoteNumber(name);
    return n < 0 ? 0.0 : MidiHz(n);
}

}  // namespace soundgen
