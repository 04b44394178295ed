/*
 * Reads a recipe into a flat list of notes, with times in seconds, pitches in Hz and gains as
 * plain factors. ReadScore picks the bar-based reader when there are "tracks" and the event reader
 * otherwise. Both fill a base Note with what an event or track shares, then copy it for each note
 * and change only pitch and timing. Music goes bar by bar: BarText finds the bar's string, ReadBar
 * cuts it into slots, and a callback turns tokens into MIDI numbers. A failure puts a message in
 * error and stops the reading.
 */
#include "soundgen/Score.h"

#include <sstream>

#include "soundgen/JsonRead.h"

namespace soundgen {
namespace {

using json = nlohmann::json;

// Runs of whitespace count as one separator, so blank text gives an empty list and no empty
// tokens.
std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

// The settings a note carries to its voice: everything the event says beyond placement.
json VoiceSettings(const json& event) {
    // Keys not listed as placement are passed on unchecked, which is how a voice gets values such
    // as "decay" or "wave". A new placement key has to join the list too, or it will also turn up
    // in the voice's settings.
    json settings = json::object();
    for (auto it = event.begin(); it != event.end(); ++it) {
        static const char* kPlacement[] = {"at",       "voice",    "note", "notes", "freq",
                                           "step",     "length",   "gain", "pan",   "melody",
                                           "arpeggio", "bassline", "hits"};
        bool placement = false;
        for (const char* k : kPlacement)
            placement = placement || it.key() == k;
        if (!placement)
            settings[it.key()] = it.value();
    }
    return settings;
}

// A bar string from a list of them (or the one string), by bar number; empty if not text.
std::string BarText(const json& list, int bar) {
    // The bar number wraps round the list: with three strings, bar 4 takes string 1. An empty
    // array is not indexed, since the modulo would divide by zero; it falls through as a
    // non-string and gives empty text.
    const json& v =
        list.is_array() && !list.empty() ? list[static_cast<size_t>(bar) % list.size()] : list;
    return v.is_string() ? v.get<std::string>() : std::string();
}

bool ReadEffect(const json& recipe, Score* score, std::string* error) {
    JsonRead read;
    // The default of 0 makes a missing length fail the range check below.
    score->seconds = read.Real(recipe, "length", 0.0);
    if (!read.ok()) {
        *error = read.problem();
        return false;
    }
    if (score->seconds <= 0 || score->seconds > 10) {
        *error = "an effect needs a \"length\" in seconds (up to 10)";
        return false;
    }
    json events = JsonRead::Value(recipe, "events", json::array());
    if (!events.is_array() || events.empty()) {
        *error = "an effect needs \"events\"";
        return false;
    }
    for (const json& e : events) {
        if (!e.is_object()) {
            *error = "an event is an object, not " + e.dump();
            return false;
        }
        // Holds what the notes of this event have in common; the loop at the end copies it once
        // per pitch.
        Note base;
        base.voice = read.Text(e, "voice", "");
        base.start = read.Real(e, "at", 0.0);
        base.length = read.Real(e, "length", 0.1);
        base.gain = DbToGain(read.Number(e, "gain", 0.0f));
        base.pan = read.Number(e, "pan", 0.0f);
        base.settings = VoiceSettings(e);
        std::vector<double> pitches;
        // If several pitch keys are present, "notes" wins over "note", and "note" over "freq".
        if (e.contains("notes")) {
            if (!e["notes"].is_array()) {
                *error = "\"notes\" is a list of note names";
                return false;
            }
            for (const json& n : e["notes"]) {
                double hz = n.is_string() ? NoteHz(n.get<std::string>()) : 0.0;
                if (hz <= 0) {
                    *error = "not a note: " + n.dump();
                    return false;
                }
                pitches.push_back(hz);
            }
        } else if (e.contains("note")) {
            double hz = e["note"].is_string() ? NoteHz(e["note"].get<std::string>()) : 0.0;
            if (hz <= 0) {
                *error = "not a note: " + e["note"].dump();
                return false;
            }
            pitches.push_back(hz);
        } else {
            // A missing "freq" leaves 0 here. RenderNote accepts that for noise, shaker and kick
            // and refuses it for the other voices.
            pitches.push_back(read.Real(e, "freq", 0.0));
        }
        double step = read.Real(e, "step", 0.0);
        if (!read.ok()) {
            *error = read.problem();
            return false;
        }
        // With "at" 0.1 and "step" 0.06, three notes start at 0.1, 0.16 and 0.22 seconds.
        for (size_t i = 0; i < pitches.size(); ++i) {
            Note n = base;
            n.freq = pitches[i];
            n.start = base.start + step * static_cast<double>(i);
            score->notes.push_back(std::move(n));
        }
    }
    return true;
}

// One bar string to notes: pitchOf maps a token to a MIDI note (-1: not a pitch token).
template <class PitchOf>
bool ReadBar(const std::string& text, double barStart, double barLength, const Note& base,
             PitchOf pitchOf, std::vector<Note>* out, std::string* error) {
    // A bar without tokens is a silent bar and not an error; returning early also avoids a
    // division by zero for the slot length.
    std::vector<std::string> tokens = Tokens(text);
    if (tokens.empty())
        return true;
    double slot = barLength / static_cast<double>(tokens.size());
    // The note a "-" would lengthen. It starts null in each call, so a hold cannot reach back over
    // a bar line, and a "-" after a rest only takes up its slot.
    Note* open = nullptr;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        if (t == "-") {
            if (open)
                open->length += slot;
            continue;
        }
        open = nullptr;
        if (t == ".")
            continue;
        int midi = pitchOf(t);
        if (midi < 0) {
            *error = "not a note in the bar \"" + text + "\": " + t;
            return false;
        }
        Note n = base;
        n.start = barStart + slot * static_cast<double>(i);
        n.length = slot;
        n.freq = MidiHz(midi);
        out->push_back(std::move(n));
        // Taken anew after each push_back, because growth of the vector may move its notes and
        // leave an older pointer dangling.
        open = &out->back();
    }
    return true;
}

// Tracks are read one after another into the same list, so the notes are grouped by track and not
// sorted by time.
bool ReadMusic(const json& recipe, Score* score, std::string* error) {
    JsonRead read;
    double bpm = read.Real(recipe, "bpm", 100.0);
    int bars = read.Int(recipe, "bars", 8), beats = read.Int(recipe, "beats", 4);
    // Music loops unless told otherwise, while an effect keeps Score's default of false.
    score->loop = read.Flag(recipe, "loop", true);
    if (!read.ok()) {
        *error = read.problem();
        return false;
    }
    if (bpm <= 0 || bars <= 0 || beats <= 0) {
        *error = "\"bpm\", \"bars\" and \"beats\" must be positive";
        return false;
    }
    // At 96 bpm with 4 beats a bar lasts 60 / 96 * 4 = 2.5 seconds, so 12 bars make 30 seconds.
    double barLength = 60.0 / bpm * beats;
    score->seconds = barLength * bars;
    json chords = JsonRead::Value(recipe, "chords", json::array({"C"}));
    for (const json& track : JsonRead::Value(recipe, "tracks", json::array())) {
        if (!track.is_object()) {
            *error = "a track is an object, not " + track.dump();
            return false;
        }
        Note base;
        base.voice = read.Text(track, "voice", "");
        base.gain = DbToGain(read.Number(track, "gain", 0.0f));
        base.pan = read.Number(track, "pan", 0.0f);
        base.settings = VoiceSettings(track);
        if (!read.ok()) {
            *error = read.problem();
            return false;
        }
        for (int bar = 0; bar < bars; ++bar) {
            double start = barLength * bar;
            std::string chord = BarText(chords, bar);
            std::vector<Note>& out = score->notes;
            bool ok = true;
            // A track is read as one kind only, the first found in the order melody, arpeggio,
            // bassline, hits.
            if (track.contains("melody")) {
                ok = ReadBar(
                    BarText(track["melody"], bar), start, barLength, base,
                    [](const std::string& t) { return NoteNumber(t); }, &out, error);
            } else if (track.contains("arpeggio") || track.contains("bassline")) {
                bool arp = track.contains("arpeggio");
                const json& desc = arp ? track["arpeggio"] : track["bassline"];
                // Looked up again for each bar, since the chord changes under a repeating pattern.
                // A chord entry that is not text arrives as an empty symbol and ends in the error
                // below.
                std::vector<int> tones = ChordTones(chord, read.Int(desc, "octave", arp ? 4 : 2));
                if (tones.empty()) {
                    *error = "not a chord: " + chord;
                    return false;
                }
                // Only an unsigned run of digits gets as far as stoi; other tokens return -1,
                // which ReadBar reports with the bar's text.
                auto pitchOf = [&](const std::string& t) {
                    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
                        return -1;
                    int k = std::stoi(t);
                    if (!arp) {  // scale degrees of the chord: 1 root, 3 third, 5 fifth, 8 octave
                        if (k == 1)
                            return tones[0];
                        // Degrees 3 and 5 are the second and third chord tones, whatever their
                        // interval: in a sus4 chord, 3 plays the fourth.
                        if (k == 3)
                            return tones[1];
                        if (k == 5)
                            return tones[2];
                        return k == 8 ? tones[0] + 12 : -1;
                    }
                    int n = static_cast<int>(tones.size());
                    // Numbers beyond the chord climb by octaves. For C in octave 4 the tones are
                    // 60 64 67, so token 4 gives tones[1] + 12 = 76; in a four-note chord token 4
                    // is the root an octave up.
                    return tones[k % n] + 12 * (k / n);
                };
                ok = ReadBar(BarText(JsonRead::Value(desc, "pattern", json()), bar), start,
                             barLength, base, pitchOf, &out, error);
            } else if (track.contains("hits")) {
                std::vector<std::string> tokens = Tokens(BarText(track["hits"], bar));
                // The minimum of 1 avoids dividing by zero when the bar is empty.
                double slot = barLength / static_cast<double>(std::max<size_t>(tokens.size(), 1));
                for (size_t i = 0; i < tokens.size(); ++i) {
                    // Any other token is a rest, but it still takes its slot and so sets the
                    // timing of the hits.
                    if (tokens[i] != "x" && tokens[i] != "X")
                        continue;
                    Note n = base;
                    n.start = start + slot * static_cast<double>(i);
                    n.length = slot;
                    // A positive value also gets past RenderNote's check for a pitch.
                    n.freq = 1;  // drums have no pitch
                    if (tokens[i] == "X")
                        n.gain *= DbToGain(4.0f);
                    out.push_back(std::move(n));
                }
            } else {
                *error = "a track needs \"melody\", \"arpeggio\", \"bassline\" or \"hits\"";
                return false;
            }
            if (!ok)
                return false;
        }
    }
    return true;
}

}  // namespace

// Splits the symbol into root and quality: "Bbm7" becomes "Bb" and "m7". NoteNumber resolves the
// root with the octave appended, so "Am" in octave 3 starts from 57 and gives 57 60 64.
std::vector<int> ChordTones(const std::string& symbol, int octave) {
    if (symbol.empty())
        return {};
    size_t i = 1;
    if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b'))
        i = 2;
    int root = NoteNumber(symbol.substr(0, i) + std::to_string(octave));
    if (root < 0)
        return {};
    std::string quality = symbol.substr(i);
    struct Quality {
        const char* name;
        std::vector<int> steps;
    };
    // A quality has to match a name exactly, and the empty name is the major chord. Each entry
    // needs at least three steps, because the bassline reader indexes tones 0 to 2 without
    // checking the size.
    static const Quality kQualities[] = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},   {"dim", {0, 3, 6}},      {"6", {0, 4, 7, 9}},
    };
    for (const Quality& q : kQualities)
        if (quality == q.name) {
            std::vector<int> tones;
            for (int s : q.steps)
                tones.push_back(root + s);
            return tones;
        }
    return {};
}

std::optional<Score> ReadScore(const json& recipe, std::string* error) {
    Score score;
    bool ok = recipe.contains("tracks") ? ReadMusic(recipe, &score, error)
                                        : ReadEffect(recipe, &score, error);
    if (!ok)
        return std::nullopt;
    return score;
}

}  // namespace soundgen
