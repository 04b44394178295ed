// The SDL2_mixer back end on SDL's dummy device (it plays in real time into nothing), and the
// fall-back to silence when there is no device at all.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/audio/MixerAudio.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit sine of the given length, as the sound generator writes them.
void WriteTone(const fs::path& file, double seconds) {
    // Integers go out in the machine's own byte order, and WAV is little-endian, so this relies on
    // a little-endian host.
    const int rate = 44100;
    auto frames = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size field counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then 2 bytes per sample. A tone of 2 s has 88200 samples and 176400
    // bytes of data.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // 0.06 radians per sample at 44100 Hz is a tone of about 421 Hz, and the peak of 8000 stays
    // well inside 16 bits.
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
}

// Steps the main loop until the condition holds: the mixer runs on its own thread in real time.
bool PumpUntil(AudioBackend& audio, const std::function<bool()>& done) {
    // The limit makes a sound that never ends fail the test instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        // Pump comes before the check because end callbacks are delivered from it.
        audio.Pump();
        if (done())
            return true;
        SDL_Delay(2);
    }
    return false;
}

// Gives each test a folder of short tones and an open back end. The 0.03 s sounds are there to end
// by themselves, while the long ones outlast the checks.
struct DummyDevice : ::testing::Test {
    fs::path dir;
    std::unique_ptr<MixerAudio> audio;

    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // files.
        dir = fs::temp_directory_path() /
              ("sw-audio-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "Sounds");
        WriteTone(dir / "Sounds" / "Tune.wav", 2.0);
        WriteTone(dir / "Sounds" / "Other.wav", 2.0);
        WriteTone(dir / "Sounds" / "Jingle.wav", 0.03);
        WriteTone(dir / "Sounds" / "Blip.wav", 0.03);
        WriteTone(dir / "Sounds" / "Hum.wav", 1.0);
        Resources::ClearSearchDirs();
        Resources::SetDataDir(dir);
        // SDL picks its driver when audio is opened, so the variable has to be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        audio = MixerAudio::Open(&why);
        ASSERT_TRUE(audio) << why;
    }
    void TearDown() override {
        // The back end goes first: only one can be open at a time, and the next test opens its
        // own.
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(dir);
    }
};

TEST_F(DummyDevice, OpensOnTheDummyDriverAndOnlyOnce) {
    EXPECT_EQ(audio->DriverName(), "dummy");
    std::string why;
    EXPECT_FALSE(MixerAudio::Open(&why));
    EXPECT_NE(why.find("already open"), std::string::npos);
}

TEST_F(DummyDevice, MusicPlaysPausesResumesAndStopsWithoutItsEndCallback) {
    int ended = 0;
    // Looping, so the tune can't end by itself and any callback counted here would be a mistaken
    // one.
    audio->PlayMusic("Tune", true, [&] { ++ended; });
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "Tune");
    EXPECT_TRUE(Mix_PlayingMusic());
    audio->PauseMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_TRUE(Mix_PausedMusic());
    // Paused music is silent but not over, and Pump must not take it for ended.
    audio->Pump();
    EXPECT_EQ(ended, 0);
    audio->ResumeMusic();
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_FALSE(Mix_PausedMusic());
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "");
    EXPECT_FALSE(Mix_PlayingMusic());
    // Gives an end that StopMusic might have left waiting the chance to be delivered.
    audio->Pump();
    EXPECT_EQ(ended, 0);
}

TEST_F(DummyDevice, MusicThatEndsByItselfCallsBackOnceFromPump) {
    int ended = 0;
    audio->PlayMusic("Jingle", false, [&] { ++ended; });
    EXPECT_EQ(ended, 0);  // never from the mixer's thread, only from Pump
    ASSERT_TRUE(PumpUntil(*audio, [&] { return ended > 0; }));
    // A second Pump shows that the end is reported once and then forgotten.
    audio->Pump();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(DummyDevice, ReplacedMusicDropsTheOldCallbackAndTheCallbackMayStartMore) {
    int oldEnded = 0, newEnded = 0;
    audio->PlayMusic("Tune", false, [&] { ++oldEnded; });
    // Replacing Tune ends it early, which doesn't count as ending by itself, so its callback is
    // dropped.
    audio->PlayMusic("Jingle", false, [&] {
        ++newEnded;
        audio->PlayMusic("Other", true, {});  // chaining from the callback is allowed
    });
    EXPECT_EQ(audio->CurrentMusic(), "Jingle");
    ASSERT_TRUE(PumpUntil(*audio, [&] { return newEnded > 0; }));
    EXPECT_EQ(oldEnded, 0);
    // The callback started Other from inside Pump. Whatever Pump does after the callback must not
    // clear that newer music.
    EXPECT_EQ(audio->CurrentMusic(), "Other");
    EXPECT_TRUE(audio->IsMusicPlaying());
}

TEST_F(DummyDevice, SoundsGetTheirOwnHandlesAndStopOneByOne) {
    SoundHandle a = audio->PlaySound("Hum", true), b = audio->PlaySound("Hum", true);
    // 0 is the handle of a play that failed, so a real sound never has it.
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio->IsSoundPlaying(a));
    audio->StopSound(a);
    EXPECT_FALSE(audio->IsSoundPlaying(a));
    EXPECT_TRUE(audio->IsSoundPlaying(b));
    // Mix_Playing(-1) counts the busy channels of the whole mixer, which shows that the channel
    // itself was halted and not only the handle forgotten.
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->StopAllSounds();
    EXPECT_FALSE(audio->IsSoundPlaying(b));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(DummyDevice, AOneShotEndsByItselfAndItsStaleHandleLeavesTheNextPlayAlone) {
    SoundHandle blip = audio->PlaySound("Blip", false);
    ASSERT_NE(blip, 0u);
    ASSERT_TRUE(PumpUntil(*audio, [&] { return !audio->IsSoundPlaying(blip); }));
    // The freed channel is taken by the next play; stopping the old handle must not cut it.
    SoundHandle hum = audio->PlaySound("Hum", true);
    audio->StopSound(blip);
    EXPECT_TRUE(audio->IsSoundPlaying(hum));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(DummyDevice, BurstsOfEffectsGetMoreChannels) {
    std::vector<SoundHandle> handles;
    // SDL_mixer starts with 8 channels, so 40 sounds at once need more to be allocated. They loop
    // so that none has ended when they are counted.
    for (int i = 0; i < 40; ++i)
        handles.push_back(audio->PlaySound("Hum", true));
    for (SoundHandle h : handles)
        EXPECT_TRUE(audio->IsSoundPlaying(h));
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST_F(DummyDevice, SoundsAreDecodedOnceAndMissingOnesReportedOnce) {
    ASSERT_NE(audio->PlaySound("Blip", false), 0u);
    // With the file gone, the second play can succeed only from what was kept in memory.
    fs::remove(dir / "Sounds" / "Blip.wav");
    EXPECT_NE(audio->PlaySound("Blip", false), 0u);  // from the kept chunk
    LogCapture log;
    EXPECT_EQ(audio->PlaySound("Nope", false), 0u);
    EXPECT_EQ(audio->PlaySound("Nope", false), 0u);
    audio->PlayMusic("Gone", false, {});
    EXPECT_FALSE(audio->IsMusicPlaying());
    // One error for Nope despite two attempts, and one for Gone.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sounds/Nope.wav"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sounds/Gone.wav"));
}

TEST_F(DummyDevice, VolumesReachTheMixer) {
    audio->SetMusicVolume(0.5f);
    audio->SetSoundVolume(0.25f);
    // Passing -1 asks for the volume without changing it. The scale of 0 to 1 maps onto 0 to
    // MIX_MAX_VOLUME, which is 128, so 0.5 gives 64 and 0.25 gives 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    audio->SetMusicVolume(3.0f);  // out of range is clamped
    audio->SetSoundVolume(-1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    // Channels opened later for a burst get the same volume.
    audio->SetSoundVolume(0.25f);
    // 20 sounds go past the first 8 channels, and channel 19 is the last of them, counted from 0.
    for (int i = 0; i < 20; ++i)
        audio->PlaySound("Hum", true);
    EXPECT_EQ(Mix_Volume(19, -1), MIX_MAX_VOLUME / 4);
}

TEST(NoSoundDevice, MakeAudioFallsBackToSilenceWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Set up before MakeAudio, whose log line is what the test counts.
    LogCapture log;
    std::unique_ptr<AudioBackend> audio = MakeAudio();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(audio);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("no sound device ("));
    EXPECT_TRUE(log.Contains("the game runs silent"));
    // The silent back end still keeps the books.
    audio->PlayMusic("YX_bgm", true, {});
    // Music is reported as playing and sounds get real handles, so game code that waits on them
    // behaves the same without a device.
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "YX_bgm");
    EXPECT_NE(audio->PlaySound("YX_button", false), 0u);
    // And the device is free for a real back end afterwards.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    // The opened back end is a temporary and closes at the end of this statement, so nothing stays
    // open for later tests.
    EXPECT_TRUE(MixerAudio::Open(&why)) << why;
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace sw
