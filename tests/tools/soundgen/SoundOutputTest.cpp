// The sounds this build synthesised: every sound the game plays exists, decodes as 16-bit PCM,
// is as long as its use needs, never clips, stays under the music, loops without a seam, and
// each effect sounds like what it is for.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FrequencyContent.h"
#include "platform/framework/Resources.h"

namespace {

namespace fs = std::filesystem;

// Every sound the game names.
const char* const kEffects[] = {"YX_button",    "YX_LevelUp", "YX_Money",  "YX_Diamond",
                                "YX_DialogBox", "YX_Get",     "YX_Reward", "YX_Tail",
                                "YX_Unlock",    "YX_buy",     "YX_finish", "YX_out"};
constexpr const char* kMusic = "YX_bgm";

struct Sound {
    bool ok = false;
    int rate = 0, channels = 0;
    SDL_AudioFormat format = 0;
    std::vector<std::vector<float>> channel;  // each -1..1
    double Seconds() const { return channel.empty() ? 0 : channel[0].size() / double(rate); }
    const std::vector<float>& Mono() const { return channel[0]; }
};

// Decoded by SDL, not by our writer's own code.
const Sound& Load(const std::string& name) {
    static std::map<std::string, Sound> cache;
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    Sound& s = cache[name];
    // SW_GENERATED points the checks at other sounds (made from changed recipes).
    const char* other = std::getenv("SW_GENERATED");
    fs::path file = fs::path(other ? other : SW_TEST_GENERATED_DIR) / "Sounds" / (name + ".wav");
    SDL_AudioSpec desc;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &desc, &data, &bytes))
        return s;
    s.ok = true;
    s.rate = desc.freq;
    s.channels = desc.channels;
    s.format = desc.format;
    if (desc.format == AUDIO_S16LSB && desc.channels > 0) {
        size_t frames = bytes / 2 / desc.channels;
        s.channel.assign(desc.channels, std::vector<float>(frames));
        const auto* pcm = reinterpret_cast<const int16_t*>(data);
        for (size_t i = 0; i < frames; ++i)
            for (int c = 0; c < desc.channels; ++c)
                s.channel[c][i] = pcm[i * desc.channels + c] / 32768.0f;
    }
    SDL_FreeWAV(data);
    return s;
}

float Peak(const Sound& s) {
    float p = 0;
    for (const auto& ch : s.channel)
        for (float v : ch)
            p = std::max(p, std::abs(v));
    return p;
}

// The dominant pitch (strongest bin from 150 Hz to 6 kHz) of each loud frame, in order.
std::vector<double> PitchTrack(const Sound& s) {
    const auto& x = s.Mono();
    std::vector<double> track;
    float peak = Peak(s);
    for (size_t at = 0; at + soundtest::kFrame / 2 < x.size(); at += soundtest::kFrame / 4) {
        float local = 0;
        for (size_t i = at; i < std::min(x.size(), at + soundtest::kFrame / 2); ++i)
            local = std::max(local, std::abs(x[i]));
        if (local < peak * 0.2f)
            continue;
        auto p = soundtest::Power(x, at);
        size_t best = 0;
        for (size_t b = 1; b < p.size(); ++b) {
            double hz = soundtest::BinHz(b, s.rate);
            if (hz >= 150 && hz <= 6000 && (best == 0 || p[b] > p[best]))
                best = b;
        }
        track.push_back(soundtest::BinHz(best, s.rate));
    }
    return track;
}

// Average power in 24 log-spaced bands from 100 Hz to 16 kHz, scaled to unit length.
std::vector<double> BandProfile(const Sound& s) {
    std::vector<double> bands(24, 0.0);
    const auto& x = s.Mono();
    for (size_t at = 0; at < x.size(); at += soundtest::kFrame / 2) {
        auto p = soundtest::Power(x, at);
        for (size_t b = 1; b < p.size(); ++b) {
            double hz = soundtest::BinHz(b, s.rate);
            if (hz < 100 || hz >= 16000)
                continue;
            size_t band = static_cast<size_t>(24 * std::log(hz / 100) / std::log(160.0));
            bands[std::min<size_t>(band, 23)] += p[b];
        }
    }
    double len = 0;
    for (double& b : bands)
        len += b * b;
    for (double& b : bands)
        b /= std::sqrt(len);
    return bands;
}

// Geometric over arithmetic mean of the power from 300 Hz to 8 kHz: near 0 for tones,
// much higher for noise.
double Flatness(const Sound& s) {
    const auto& x = s.Mono();
    double logSum = 0, sum = 0;
    size_t n = 0;
    for (size_t at = 0; at + soundtest::kFrame <= x.size(); at += soundtest::kFrame) {
        auto p = soundtest::Power(x, at);
        for (size_t b = 1; b < p.size(); ++b) {
            double hz = soundtest::BinHz(b, s.rate);
            if (hz < 300 || hz > 8000)
                continue;
            logSum += std::log(p[b] + 1e-12);
            sum += p[b];
            ++n;
        }
    }
    return n ? std::exp(logSum / n) / (sum / n) : 0;
}

double Centroid(const Sound& s) {
    const auto& x = s.Mono();
    double weighted = 0, total = 0;
    for (size_t at = 0; at < x.size(); at += soundtest::kFrame / 2) {
        auto p = soundtest::Power(x, at);
        for (size_t b = 1; b < p.size(); ++b) {
            weighted += p[b] * soundtest::BinHz(b, s.rate);
            total += p[b];
        }
    }
    return total > 0 ? weighted / total : 0;
}

TEST(GeneratedSounds, EverySoundDecodesAs16BitPcmAtTheMixRate) {
    std::vector<std::string> names(std::begin(kEffects), std::end(kEffects));
    names.push_back(kMusic);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Sound& s = Load(name);
        ASSERT_TRUE(s.ok) << SDL_GetError();
        EXPECT_EQ(s.format, AUDIO_S16LSB);
        EXPECT_EQ(s.rate, 44100);
        EXPECT_TRUE(s.channels == 1 || s.channels == 2);
        ASSERT_FALSE(s.channel.empty());
    }
}

// The game looks in its data folder first: nothing shipped may stand in for a generated sound.
TEST(GeneratedSounds, TheGameFindsTheGeneratedFiles) {
    fs::path generated = fs::path(SW_TEST_GENERATED_DIR);
    sw::Resources::ClearSearchDirs();
    sw::Resources::SetDataDir(SW_TEST_ASSETS_DIR);
    sw::Resources::AddSearchDir(generated);
    std::vector<std::string> names(std::begin(kEffects), std::end(kEffects));
    names.push_back(kMusic);
    for (const std::string& name : names) {
        auto found = sw::Resources::Resolve("Sounds/" + name + ".wav");
        ASSERT_TRUE(found);
        EXPECT_EQ(fs::weakly_canonical(*found),
                  fs::weakly_canonical(generated / "Sounds" / (name + ".wav")));
    }
    sw::Resources::ClearSearchDirs();
}

TEST(GeneratedSounds, MusicIsAboutHalfAMinuteAndEffectsAreShortAndPromptStarting) {
    const Sound& music = Load(kMusic);
    ASSERT_TRUE(music.ok);
    EXPECT_GE(music.Seconds(), 27.0);
    EXPECT_LE(music.Seconds(), 33.0);
    EXPECT_EQ(music.channels, 2);
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const Sound& s = Load(name);
        ASSERT_TRUE(s.ok && !s.channel.empty());
        EXPECT_GT(s.Seconds(), 0.03);
        EXPECT_LT(s.Seconds(), 2.0);
        // Feedback for a tap must not lag: the sound is under way within 20 ms.
        float early = 0;
        for (size_t i = 0; i < static_cast<size_t>(0.02 * s.rate) && i < s.Mono().size(); ++i)
            early = std::max(early, std::abs(s.Mono()[i]));
        EXPECT_GT(early, Peak(s) * 0.1f);
    }
    // Press-and-hold repeats every 50 ms: its sound must be done quickly.
    EXPECT_LT(Load("YX_LevelUp").Seconds(), 0.2);
    EXPECT_LT(Load("YX_button").Seconds(), 0.15);
}

TEST(GeneratedSounds, NothingClipsAndEffectsSitWellBelowTheMusicsPeak) {
    const Sound& music = Load(kMusic);
    ASSERT_TRUE(music.ok);
    float musicPeak = Peak(music);
    EXPECT_LT(musicPeak, 0.95f);
    EXPECT_GT(musicPeak, 0.5f);  // not needlessly quiet either
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        float peak = Peak(Load(name));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, musicPeak * 0.71f);  // at least 3 dB under
    }
}

TEST(GeneratedSounds, TheMusicLoopsWithoutASeam) {
    const Sound& music = Load(kMusic);
    ASSERT_TRUE(music.ok);
    for (const auto& ch : music.channel) {
        std::vector<float> steps;
        for (size_t i = 1; i < ch.size(); ++i)
            steps.push_back(std::abs(ch[i] - ch[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        float usual = steps[steps.size() * 999 / 1000];
        float seam = std::abs(ch.front() - ch.back());
        EXPECT_LE(seam, usual) << "the jump from the last sample to the first";
        // Neither end fades or stops: the music plays on through the seam at its usual level,
        // measured over 2 ms windows.
        const size_t w = 88;
        auto rms = [&](size_t from) {
            double sum = 0;
            for (size_t i = from; i < from + w; ++i)
                sum += ch[i] * ch[i];
            return std::sqrt(sum / w);
        };
        std::vector<double> windows;
        for (size_t at = 0; at + w <= ch.size(); at += w)
            windows.push_back(rms(at));
        std::nth_element(windows.begin(), windows.begin() + windows.size() / 2, windows.end());
        double typical = windows[windows.size() / 2];
        EXPECT_GT(rms(0), typical * 0.3) << "the first 2 ms";
        EXPECT_GT(rms(ch.size() - w), typical * 0.3) << "the last 2 ms";
    }
}

TEST(GeneratedSounds, EachEffectSoundsDifferentFromEveryOther) {
    std::vector<std::vector<double>> profiles;
    for (const char* name : kEffects)
        profiles.push_back(BandProfile(Load(name)));
    for (size_t i = 0; i < profiles.size(); ++i)
        for (size_t j = i + 1; j < profiles.size(); ++j) {
            double dot = 0;
            for (size_t b = 0; b < profiles[i].size(); ++b)
                dot += profiles[i][b] * profiles[j][b];
            double li = Load(kEffects[i]).Seconds(), lj = Load(kEffects[j]).Seconds();
            bool lengthsDiffer = std::abs(li - lj) > 0.15 * std::max(li, lj);
            EXPECT_TRUE(dot < 0.97 || lengthsDiffer)
                << kEffects[i] << " and " << kEffects[j] << " are too alike (" << dot << ")";
        }
}

TEST(GeneratedSounds, EffectsHaveTheCharacterOfTheirUse) {
    // Unlocks and level-ups climb.
    for (const char* name : {"YX_Unlock", "YX_LevelUp"}) {
        SCOPED_TRACE(name);
        auto track = PitchTrack(Load(name));
        ASSERT_GE(track.size(), 2u);
        double first = track.front(), last = track.back();
        EXPECT_GT(last, first * 1.4) << first << " Hz to " << last << " Hz";
    }
    // Panels open on a whoosh: noise, not a tone.
    EXPECT_GT(Flatness(Load("YX_out")), 0.1);
    for (const char* tonal : {"YX_Unlock", "YX_Get", "YX_finish", "YX_Money"})
        EXPECT_LT(Flatness(Load(tonal)), 0.02) << tonal;
    // Coins and diamonds shine: money bright, diamonds brighter still.
    double money = Centroid(Load("YX_Money")), diamond = Centroid(Load("YX_Diamond"));
    EXPECT_GT(money, 1000);
    EXPECT_GT(diamond, 2500);
    EXPECT_GT(diamond, money);
}

}  // namespace
