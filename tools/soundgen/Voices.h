#pragma once
// The instruments: each draws one note into a buffer. A note names its voice and may carry
// voice settings from the recipe:
//   marimba  tuned bar: fundamental with the 4th and 10th partials, a mallet tick
//   pluck    plucked string: bright harmonics that fade faster than the fundamental
//   bell     two-operator FM; "ratio" (3.5) and "index" (4) set the metal
//   bass     soft round low note
//   tone     a pitch glide from "freq" to "to"; "wave" sine, triangle or square
//   noise    filtered noise; "band" [from, to] Hz sweeps the filter, "q" its sharpness,
//            "filter" bandpass (default), lowpass or highpass
//   kick     a soft drum thump; shaker  a short bright rattle
// Every note has "attack" and "decay" (seconds) where it makes sense, "gain" (dB), "pan".
#include <nlohmann/json.hpp>
#include <string>

#include "soundgen/Dsp.h"

namespace soundgen {

struct Note {
    std::string voice;
    double start = 0;   // seconds
    double length = 0;  // seconds the note is held
    double freq = 0;    // Hz
    float gain = 1;     // linear
    float pan = 0;
    nlohmann::json settings = nlohmann::json::object();
};

// Draws the note; false (and *error set) for an unknown voice.
bool RenderNote(const Note& note, Buffer& out, uint32_t seed, std::string* error);

}  // namespace soundgen
