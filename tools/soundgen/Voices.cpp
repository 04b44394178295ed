/*
 * Draws single notes into a shared buffer, one synthesis routine per voice. RenderNote checks the
 * pitch and picks the routine, which computes one mono sample at a time and hands it to
 * Buffer::Add with the note's gain and pan, so overlapping notes sum. Marimba, bell and kick ring
 * for a time of their own; bass, tone and noise follow the note's length, and pluck uses both.
 * Envelopes bring the ends down to about zero, because a sudden stop would click. Random parts
 * come from the seed passed in, so a note can be repeated exactly.
 */
#include "soundgen/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A value of the wrong type counts as absent and gives the fallback, without an error.
float Setting(const Note& n, const char* key, float fallback) {
    auto it = n.settings.find(key);
    return it != n.settings.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Text(const Note& n, const char* key, const std::string& fallback) {
    auto it = n.settings.find(key);
    return it != n.settings.end() && it->is_string() ? it->get<std::string>() : fallback;
}

size_t StartFrame(const Note& n) {
    return static_cast<size_t>(std::llround(n.start * kSampleRate));
}

// Linear attack, then the given shape; released over `release` seconds after the note ends.
float Gate(double t, double attack, double length, double release) {
    // The floor under release below avoids a division by zero. With a release of 0.06 the gain is
    // half 0.03 seconds after the note ends; callers that want only the attack pass a length of
    // 1e9.
    float g = attack > 0 && t < attack ? static_cast<float>(t / attack) : 1.0f;
    if (t > length)
        g *= std::max(0.0f, 1.0f - static_cast<float>((t - length) / std::max(release, 1e-3)));
    return g;
}

// Sum of decaying partials: {ratio, level, decay seconds}.
struct Partial {
    double ratio, level, decay;
};

void Additive(const Note& n, Buffer& out, const std::vector<Partial>& partials, double attack,
              double ring, uint32_t seed) {
    // Each partial is a rotating phasor with a per-sample decay: no sin or exp per sample.
    struct Osc {
        // The pair re, im is the cosine and sine of the current phase, cosW and sinW the turn per
        // sample, and fall the factor applied to amp per sample.
        double re, im, cosW, sinW, amp, fall;
    };
    Rng rng(seed);
    std::vector<Osc> oscs;
    for (size_t p = 0; p < partials.size(); ++p) {
        const Partial& part = partials[p];
        double f = n.freq * part.ratio;
        if (f >= kSampleRate * 0.45)
            continue;  // keep everything below Nyquist
        // The first partial starts at a zero crossing. The others get a phase from 0 to 2 pi drawn
        // from the seed, so repeated notes differ slightly in colour.
        double phase = p == 0 ? 0.0 : (rng.Next() + 1.0) * std::numbers::pi;
        double w = kTwoPi * f / kSampleRate;
        // The last value is the fall per sample, which brings the level to 1/e after part.decay
        // seconds.
        oscs.push_back({std::cos(phase), std::sin(phase), std::cos(w), std::sin(w), part.level,
                        std::exp(-1.0 / (part.decay * kSampleRate))});
    }
    size_t start = StartFrame(n);
    size_t frames = static_cast<size_t>(ring * kSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (Osc& o : oscs) {
            v += o.amp * o.im;
            // The new re waits in a temporary because the next line still needs the old one.
            double re = o.re * o.cosW - o.im * o.sinW;
            o.im = o.re * o.sinW + o.im * o.cosW;
            o.re = re;
            o.amp *= o.fall;
        }
        // A short fade at the very end so no note stops on a click.
        double left = ring - t;
        float tail = left < 0.01 ? static_cast<float>(left / 0.01) : 1.0f;
        out.Add(start + i, static_cast<float>(v) * Gate(t, attack, 1e9, 0) * tail * n.gain, n.pan);
    }
}

void Marimba(const Note& n, Buffer& out, uint32_t seed) {
    // Higher notes die sooner: by default 440 Hz decays in 0.5 seconds, and 7040 Hz, 16 times
    // higher, in half that.
    double decay = Setting(n, "decay", 0.5f) * std::pow(440.0 / n.freq, 0.25);
    // Upper partials are quieter and far shorter, so the bright strike soon leaves the
    // fundamental. After five decay times that is down to e^-5, under 1 percent.
    Additive(n, out, {{1, 1.0, decay}, {3.98, 0.28, decay * 0.22}, {9.9, 0.07, decay * 0.07}},
             0.0015, decay * 5.0, seed);
    // The mallet: a few milliseconds of dull noise.
    Rng rng(seed * 7 + 1);
    Svf lp(Svf::Mode::LowPass);
    size_t start = StartFrame(n);
    // The 200 samples last about 4.5 ms, and the envelope has reached about e^-5 by the end.
    for (size_t i = 0; i < 200; ++i) {
        float env = std::exp(-static_cast<float>(i) / 40.0f);
        out.Add(start + i, lp.Process(rng.Next(), 2500, 0.7f) * 0.25f * env * n.gain, n.pan);
    }
}

void Pluck(const Note& n, Buffer& out, uint32_t seed) {
    double decay = Setting(n, "decay", 0.8f) * std::pow(220.0 / n.freq, 0.35);
    std::vector<Partial> partials;
    // Harmonics lose both level and time as they rise: the second has about 0.34 of the first's
    // level and lasts decay / 1.55.
    for (int h = 1; h <= 14; ++h)
        partials.push_back({static_cast<double>(h), std::pow(1.0 / h, 1.25) * (h == 1 ? 1.0 : 0.8),
                            decay / (1.0 + 0.55 * (h - 1))});
    // Rings for two decays past the note's length, but four decays at most: length 0.2 with decay
    // 0.8 gives min(3.2, 1.8) = 1.8 seconds.
    Additive(n, out, partials, 0.002, std::min(decay * 4.0, n.length + decay * 2.0), seed);
}

// Frequency modulation: a sine at ratio times the pitch shifts the phase of the main sine. The
// note's length plays no part; decay alone sets how long it rings.
void Bell(const Note& n, Buffer& out) {
    double ratio = Setting(n, "ratio", 3.5f), index = Setting(n, "index", 4.0f);
    double decay = Setting(n, "decay", 0.6f);
    size_t start = StartFrame(n);
    size_t frames = static_cast<size_t>(decay * 5.0 * kSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The modulation fades 2.5 times as fast as the sound, so the note starts bright and ends
        // near a pure sine.
        double mod = index * std::exp(-t / (decay * 0.4)) * std::sin(kTwoPi * n.freq * ratio * t);
        double v = std::exp(-t / decay) * std::sin(kTwoPi * n.freq * t + mod);
        float tail = t > decay * 5.0 - 0.01 ? static_cast<float>((decay * 5.0 - t) / 0.01) : 1.0f;
        out.Add(start + i, static_cast<float>(v) * Gate(t, 0.001, 1e9, 0) * tail * n.gain, n.pan);
    }
}

void Bass(const Note& n, Buffer& out) {
    double decay = Setting(n, "decay", 0.7f);
    size_t start = StartFrame(n);
    double release = 0.06;
    // The release is included, otherwise the loop would stop before Gate has faded the note out.
    size_t frames = static_cast<size_t>((n.length + release) * kSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double ph = kTwoPi * n.freq * t;
        // The level settles towards 0.35 and not zero, so a long held note keeps sounding.
        double v = (std::sin(ph) + 0.25 * std::sin(2 * ph) + 0.08 * std::sin(3 * ph)) *
                   (0.35 + 0.65 * std::exp(-t / decay));
        out.Add(start + i, static_cast<float>(v) * Gate(t, 0.008, n.length, release) * n.gain,
                n.pan);
    }
}

void Tone(const Note& n, Buffer& out) {
    // Without "to" the target is the note's own pitch and the glide stands still.
    double to = Setting(n, "to", static_cast<float>(n.freq));
    double attack = Setting(n, "attack", 0.002f), decay = Setting(n, "decay", 0.0f);
    std::string wave = Text(n, "wave", "sine");
    size_t start = StartFrame(n);
    size_t frames = static_cast<size_t>(n.length * kSampleRate);
    double phase = 0;
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double k = n.length > 0 ? t / n.length : 0;
        // Equal times cover equal musical intervals: from 1400 to 600 Hz the halfway point is
        // about 917 Hz, not 1000.
        double f = n.freq * std::pow(to / n.freq, k);  // exponential glide
        // The phase is summed step by step because f changes; computing it as f * t would shift
        // the pitch during a glide.
        phase += kTwoPi * f / kSampleRate;
        double v = 0;
        // Names other than "sine" and "square" give the triangle.
        if (wave == "sine") {
            v = std::sin(phase);
        } else {
            // Band-limited: odd harmonics below Nyquist, 1/h (square) or 1/h^2 (triangle).
            bool square = wave == "square";
            // At 5000 Hz only harmonics 1 and 3 sound, since 25000 is above the limit of 19845 Hz.
            // Higher ones would fold back as false tones.
            for (int h = 1; h <= 15 && f * h < kSampleRate * 0.45; h += 2) {
                double level = square ? 1.0 / h : 1.0 / (h * h);
                // A triangle built from sines needs alternating signs: plus for 1, minus for 3,
                // plus for 5.
                double sign = !square && (h / 2) % 2 ? -1.0 : 1.0;
                v += sign * level * std::sin(h * phase);
            }
            v *= square ? 0.8 : 0.9;
        }
        float env = decay > 0 ? static_cast<float>(std::exp(-t / decay)) : 1.0f;
        float edge =
            static_cast<float>(std::min(1.0, (n.length - t) / 0.004));  // no click at the end
        out.Add(start + i, static_cast<float>(v) * env * edge * Gate(t, attack, 1e9, 0) * n.gain,
                n.pan);
    }
}

void Noise(const Note& n, Buffer& out, uint32_t seed, const std::string& defaultFilter,
           float defaultFrom, float defaultTo, float defaultQ) {
    float from = defaultFrom, to = defaultTo;
    // The key is checked first because indexing a const json object needs it to exist. A missing
    // or malformed band leaves the default sweep in place.
    const auto& band = n.settings.contains("band") ? n.settings["band"] : nlohmann::json();
    if (band.is_array() && band.size() == 2 && band[0].is_number() && band[1].is_number()) {
        // The floor of 20 Hz keeps the ratio to / from positive and finite for the sweep.
        from = std::max(20.0f, band[0].get<float>());
        to = std::max(20.0f, band[1].get<float>());
    }
    float q = Setting(n, "q", defaultQ);
    float attack = Setting(n, "attack", 0.002f), decay = Setting(n, "decay", 0.0f);
    std::string type = Text(n, "filter", defaultFilter);
    // A filter name other than "lowpass" or "highpass" selects the band-pass.
    Svf filter(type == "lowpass"    ? Svf::Mode::LowPass
               : type == "highpass" ? Svf::Mode::HighPass
                                    : Svf::Mode::BandPass);
    Rng rng(seed);
    size_t start = StartFrame(n);
    size_t frames = static_cast<size_t>(n.length * kSampleRate);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float k = n.length > 0 ? static_cast<float>(t / n.length) : 0;
        // A geometric sweep: from 500 to 2000 Hz it passes 1000 Hz halfway through.
        float cutoff = from * std::pow(to / from, k);
        float v = filter.Process(rng.Next(), cutoff, q);
        // Swells in over the attack, then fades (or decays) to silence at the end.
        float env = decay > 0 ? std::exp(-static_cast<float>(t) / decay)
                              : std::sin(std::numbers::pi_v<float> * std::min(1.0f, k));
        // Without a decay the envelope is half a sine over the note and already rises from zero,
        // so "attack" counts only when there is a decay.
        if (decay > 0 && t < attack)
            env *= static_cast<float>(t / attack);
        float edge = static_cast<float>(std::min(1.0, (n.length - t) / 0.004));
        out.Add(start + i, v * env * edge * n.gain, n.pan);
    }
}

// The pitch drops from 138 Hz towards 48 Hz within a fixed 0.35 seconds; the note's own pitch,
// length and settings are not used.
void Kick(const Note& n, Buffer& out) {
    size_t start = StartFrame(n);
    size_t frames = static_cast<size_t>(0.35 * kSampleRate);
    double phase = 0;
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = 48.0 + 90.0 * std::exp(-t / 0.035);
        phase += kTwoPi * f / kSampleRate;
        double v = std::sin(phase) * std::exp(-t / 0.12) * std::min(1.0, t / 0.002);
        float edge = static_cast<float>(std::min(1.0, (0.35 - t) / 0.01));
        out.Add(start + i, static_cast<float>(v) * edge * n.gain, n.pan);
    }
}

}  // namespace

bool RenderNote(const Note& n, Buffer& out, uint32_t seed, std::string* error) {
    // The voices exempted here do not use freq. The others divide by it or build their waves from
    // it, so zero has to stop here.
    if (n.freq <= 0 && n.voice != "noise" && n.voice != "kick" && n.voice != "shaker") {
        *error = "a " + n.voice + " note needs a pitch";
        return false;
    }
    if (n.voice == "marimba")
        Marimba(n, out, seed);
    else if (n.voice == "pluck")
        Pluck(n, out, seed);
    else if (n.voice == "bell")
        Bell(n, out);
    else if (n.voice == "bass")
        Bass(n, out);
    else if (n.voice == "tone")
        Tone(n, out);
    else if (n.voice == "noise")
        Noise(n, out, seed, "bandpass", 1000, 1000, 1.0f);
    else if (n.voice == "shaker") {
        // Works on a copy to supply the shaker's defaults. Setting "decay" selects the falling
        // envelope in Noise instead of the slow swell, and the minimum length of 0.12 seconds
        // leaves a hit in a short slot time to die away.
        Note s = n;
        if (!s.settings.contains("decay"))
            s.settings["decay"] = 0.035;
        s.length = std::max(n.length, 0.12);
        Noise(s, out, seed, "highpass", 7000, 7000, 0.8f);
    } else if (n.voice == "kick")
        Kick(n, out);
    else {
        *error = "unknown voice '" + n.voice + "'";
        return false;
    }
    return true;
}

}  // namespace soundgen
