#pragma once
// Turns a sound recipe into notes.
//
// An effect recipe lists its notes:
//   {"length": 0.4, "peak": -6, "events": [
//     {"at": 0.0, "voice": "bell", "note": "C6", "length": 0.3, "gain": -3, "pan": 0, ...},
//     {"at": 0.1, "voice": "pluck", "notes": ["C5", "E5", "G5"], "step": 0.06, ...},
//     {"at": 0.0, "voice": "tone", "freq": 1400, "to": 600, "length": 0.04}]}
// ("step" 0 makes the notes a chord.)
//
// A music recipe is a loop of bars over a chord per bar:
//   {"bpm": 96, "bars": 12, "beats": 4, "chords": ["C", "Am", "F", "G7", ...],
//    "tracks": [
//      {"voice": "marimba", "melody": ["E5 - G5 - C6 - G5 -", ...]},      one string per bar
//      {"voice": "pluck", "arpeggio": {"octave": 4, "pattern": "0 1 2 3 2 1 0 1"}},
//      {"voice": "bass", "bassline": {"octave": 2, "pattern": "1 - - 5 1 - 5 -"}},
//      {"voice": "shaker", "hits": ". x . x . x . X"}]}
// A bar string splits the bar evenly between its tokens: a note (or chord tone number, or
// degree 1 3 5 8 of the bar's chord) starts a note, "-" holds it, "." is silence; in "hits"
// "x" is a hit and "X" an accented one. Lists shorter than "bars" repeat.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "soundgen/Voices.h"

namespace soundgen {

// MIDI numbers of the chord's tones from its root in the given octave: "Am" in octave 3 is
// A3 C4 E4. Empty when the symbol is not a chord.
std::vector<int> ChordTones(const std::string& symbol, int octave);

struct Score {
    double seconds = 0;  // length of the sound (of one loop for music)
    bool loop = false;
    std::vector<Note> notes;
};

std::optional<Score> ReadScore(const nlohmann::json& recipe, std::string* error);

}  // namespace soundgen
