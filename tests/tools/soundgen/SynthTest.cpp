// The synthesiser's pieces: note and chord names, scores from bar strings, loops that wrap,
// levels, and the WAV file as another decoder reads it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>

#include "soundgen/Score.h"
#include "soundgen/Sound.h"

namespace soundgen {
namespace {

using json = nlohmann::json;

TEST(NoteNames, GiveTheirPitch) {
    struct Case {
        const char* name;
        double hz;
    };
    // Sharps and flats meet on the same pitch (A#4 and Bb4), octaves may be negative, and the
    // letter may be lower case.
    const Case cases[] = {{"A4", 440.0},  {"C4", 261.626}, {"A#4", 466.164}, {"Bb4", 466.164},
                          {"C-1", 8.176}, {"E7", 2637.02}, {"c5", 523.251}};
    for (const Case& c : cases)
        EXPECT_NEAR(NoteHz(c.name), c.hz, 0.01) << c.name;
    // A name that cannot be read gives 0 Hz, which no real note has, so callers can test for it.
    // The octave is required, and the accidental must come before it: "A4b" is refused.
    for (const char* bad : {"H4", "C", "C#", "4", "", "Cx4", "A4b"})
        EXPECT_EQ(NoteHz(bad), 0.0) << bad;
}

TEST(ChordSymbols, GiveTheirTonesFromTheRoot) {
    struct Case {
        const char* symbol;
        int octave;
        std::vector<int> tones;
    };
    // Tones are MIDI note numbers, with C4 as 60, and the octave places the root alone; the other
    // tones stack upwards from it. Bbmaj7 in octave 3 starts at 48 + 10 = 58 and adds 4, 7 and 11
    // to give 62, 65 and 69.
    const Case cases[] = {
        {"C", 4, {60, 64, 67}},   {"Am", 3, {57, 60, 64}},         {"G7", 4, {67, 71, 74, 77}},
        {"F#m", 4, {66, 69, 73}}, {"Bbmaj7", 3, {58, 62, 65, 69}}, {"Dsus4", 4, {62, 67, 69}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChordTones(c.symbol, c.octave), c.tones) << c.symbol;
    // A good root with an unknown quality and an unknown root both give an empty list, never a
    // partial chord.
    EXPECT_TRUE(ChordTones("Cblues", 4).empty());
    EXPECT_TRUE(ChordTones("X", 4).empty());
}

TEST(Scores, BarStringsHoldRestAndFollowTheChords) {
    std::string error;
    // 120 bpm, 4 beats: a bar is 2 s, eight tokens are quarter-second slots.
    auto score = ReadScore(json::parse(R"({"bpm": 120, "bars": 2, "beats": 4, "chords": ["C", "G"],
        "tracks": [
          {"voice": "marimba", "gain": -6, "melody": ["C5 - - . E5 - . ."]},
          {"voice": "pluck", "arpeggio": {"octave": 4, "pattern": "0 . . . 3 . . ."}},
          {"voice": "shaker", "hits": "x . . . X . . ."}]})"),
                           &error);
    ASSERT_TRUE(score) << error;
    EXPECT_DOUBLE_EQ(score->seconds, 4.0);
    // Nothing in the recipe asks for a loop; a score written in bars is one.
    EXPECT_TRUE(score->loop);
    // Sorts the notes by voice. Within each list they keep the score's order, and the indexes
    // below rely on that being the order in time.
    std::vector<Note> melody, arp, hits;
    for (const Note& n : score->notes)
        (n.voice == "marimba" ? melody : n.voice == "pluck" ? arp : hits).push_back(n);
    ASSERT_EQ(melody.size(), 4u);  // the one bar string repeats
    EXPECT_DOUBLE_EQ(melody[0].start, 0.0);
    EXPECT_DOUBLE_EQ(melody[0].length, 0.75);  // held for two more slots, then a rest
    // E5 is the fifth token, so it starts at 4 x 0.25 = 1 s. One "-" holds it for a second slot,
    // which gives the length of 0.5.
    EXPECT_DOUBLE_EQ(melody[1].start, 1.0);
    EXPECT_DOUBLE_EQ(melody[1].length, 0.5);
    EXPECT_DOUBLE_EQ(melody[2].start, 2.0);
    // Gains are written in decibels and stored as factors: -6 dB is 10^(-6/20) = 0.501.
    EXPECT_NEAR(melody[0].gain, 0.501, 0.001);
    // Two numbers in the pattern, played in each of two bars. They index the tones of the bar's
    // chord, so the same pattern moves from C to G.
    ASSERT_EQ(arp.size(), 4u);
    EXPECT_NEAR(arp[0].freq, NoteHz("C4"), 0.01);
    EXPECT_NEAR(arp[1].freq, NoteHz("C5"), 0.01);  // tone 3 of a triad is the root an octave up
    EXPECT_NEAR(arp[2].freq, NoteHz("G4"), 0.01);  // the second bar follows its chord
    ASSERT_EQ(hits.size(), 4u);
    // Comparing the two hits leaves the track's own gain out of it: 10^(4/20) = 1.585.
    EXPECT_NEAR(hits[1].gain / hits[0].gain, 1.585, 0.01);  // "X" is 4 dB louder
}

TEST(Scores, MistakesAreReported) {
    struct Case {
        const char* recipe;
        const char* message;
    };
    // Covers both recipe forms, timed "events" with a "length" and "tracks" counted in "bars".
    // Values of the wrong type, such as a length of "long", must come back as a message too, not
    // as an exception from the JSON library. "Hm" fails on its root, since "m" alone is a known
    // quality.
    const Case cases[] = {
        {R"({"length": 0.2, "events": [{"voice": "kazoo", "note": "C5"}]})",
         "unknown voice 'kazoo'"},
        {R"({"length": 0.2, "events": [{"voice": "bell", "note": "Q5"}]})", "not a note"},
        {R"({"events": [{"voice": "bell", "note": "C5"}]})", "needs a \"length\""},
        {R"({"length": 0.2, "events": []})", "needs \"events\""},
        {R"({"bars": 1, "tracks": [{"voice": "pluck", "melody": ["C5 Z9"]}]})",
         "not a note in the bar"},
        {R"({"bars": 1, "chords": ["Hm"],
             "tracks": [{"voice": "bass", "bassline": {"pattern": "1"}}]})",
         "not a chord: Hm"},
        {R"({"bars": 1, "tracks": [{"voice": "pluck"}]})", "a track needs"},
        {R"({"length": 0.2, "channels": 3, "events": [{"voice": "bell", "note": "C5"}]})",
         "\"channels\""},
        {R"({"length": "long", "events": [{"voice": "bell", "note": "C5"}]})", "must be a number"},
        {R"({"length": 0.2, "events": ["bell"]})", "an event is an object"},
        {R"({"length": 0.2, "events": [{"voice": "bell", "note": "C5", "at": "now"}]})",
         "\"at\" must be a number"},
        {R"({"bars": "four", "tracks": []})", "\"bars\" must be a whole number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(RenderSound(json::parse(c.recipe), 1, &error)) << c.recipe;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.recipe << " said: " << error;
    }
}

// The range is in frames and is scaled by the channel count because samples are interleaved. It
// stops at the end of the buffer, and an empty range gives 0.
float PeakOf(const Buffer& b, size_t from, size_t to) {
    float p = 0;
    for (size_t i = from * b.channels; i < to * b.channels && i < b.samples.size(); ++i)
        p = std::max(p, std::abs(b.samples[i]));
    return p;
}

// The bar's ten tokens last 0.1 s each, so A5 is struck at 0.9 s and is still ringing when the
// loop ends at 1 s.
TEST(Rendering, ALoopCarriesWhatRingsPastItsEndIntoItsStart) {
    std::string error;
    // One bar of one beat at 60 bpm: a 1 s loop, with a long note struck near its end.
    auto loop = RenderSound(json::parse(R"({"bpm": 60, "bars": 1, "beats": 1, "peak": -6,
        "tracks": [{"voice": "bell", "decay": 0.1, "melody": [". . . . . . . . . A5"]}]})"),
                            1, &error);
    ASSERT_TRUE(loop) << error;
    // The ring must not lengthen the loop: one second at 44100 Hz, exactly.
    EXPECT_EQ(loop->frames(), 44100u);
    EXPECT_GT(PeakOf(*loop, 0, 4410), 0.05f);       // the ring continues at the start
    // The window runs from 0.5 s to 0.9 s and stops where the note is struck, so it hears only
    // what is left of the wrapped ring.
    EXPECT_LT(PeakOf(*loop, 22050, 39690), 0.01f);  // and has died away by the middle
    // A one-shot of the same note is cut at its end instead, and ends on silence.
    auto once = RenderSound(json::parse(R"({"length": 1.0, "peak": -6,
        "events": [{"at": 0.9, "voice": "bell", "note": "A5", "decay": 0.5}]})"),
                            1, &error);
    ASSERT_TRUE(once) << error;
    // Nothing may wrap round in a one-shot, so the time before the note stays silent.
    EXPECT_LT(PeakOf(*once, 0, 4410), 1e-6f);
    // With a decay of 0.5 s and only 0.1 s left, the note would still be loud here if it were
    // simply chopped off.
    EXPECT_LT(std::abs(once->samples.back()), 1e-3f);
}

TEST(Rendering, LevelsAreSetToThePeakAndNeverReachFullScale) {
    std::string error;
    // The last two levels lie above the ceiling of -0.5 dB, so both must come out at 10^(-0.5/20)
    // = 0.944. The first two are met as asked, -6 dB giving 0.501.
    for (float asked : {-12.0f, -6.0f, 0.0f, 6.0f}) {
        json recipe = json::parse(R"({"length": 0.3, "events": [
            {"voice": "pluck", "notes": ["C4", "E4", "G4"], "step": 0, "gain": 12}]})");
        recipe["peak"] = asked;
        auto b = RenderSound(recipe, 1, &error);
        ASSERT_TRUE(b) << error;
        float want = std::pow(10.0f, std::min(asked, -0.5f) / 20.0f);
        EXPECT_NEAR(b->Peak(), want, 1e-4f) << asked;
    }
}

TEST(WavFiles, ReadBackThroughSdlAsWritten) {
    // Two channels of 1000 frames, interleaved. One holds a sine and the other a constant, so
    // swapped or merged channels would show.
    Buffer stereo(2, 1000, false);
    for (size_t i = 0; i < 1000; ++i) {
        stereo.samples[i * 2] = std::sin(static_cast<float>(i) * 0.05f) * 0.5f;
        stereo.samples[i * 2 + 1] = -0.25f;
    }
    // The process id keeps test runs that happen at the same time from writing to the same file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("sw-wav-" + std::to_string(::getpid()) + ".wav"))
            .string();
    std::string error;
    ASSERT_TRUE(WriteWav(path, stereo, &error)) << error;
    SDL_AudioSpec desc;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_TRUE(SDL_LoadWAV(path.c_str(), &desc, &data, &bytes)) << SDL_GetError();
    EXPECT_EQ(desc.freq, 44100);
    EXPECT_EQ(desc.channels, 2);
    EXPECT_EQ(desc.format, AUDIO_S16LSB);
    // 1000 frames, 2 channels, 2 bytes a sample. The check is fatal because the loop below reads
    // all 2000 values.
    ASSERT_EQ(bytes, 1000u * 2 * 2);
    const auto* pcm = reinterpret_cast<const int16_t*>(data);
    // The allowance of 1.5 steps is half a step for rounding plus one for the dither.
    for (size_t i = 0; i < 2000; ++i)
        EXPECT_NEAR(pcm[i] / 32767.0f, stereo.samples[i], 1.5f / 32767.0f) << i;  // dither: 1 LSB
    SDL_FreeWAV(data);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace soundgen
