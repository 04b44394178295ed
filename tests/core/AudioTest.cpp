/*
 * Checks AudioManager's volume switches, its music and sound calls, and the handover from the
 * silent backend to a device opened in the background. Each test makes its own World before asking
 * for the manager. The last test uses a promise to hold the device back until music is requested.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "core/AudioManager.h"
#include "core/GameDataManager.h"

namespace Mirvane {
namespace {

TEST(Audio, VolumesToggleAndSurviveInTheSaveStore) {
    sw::World world;
    AudioManager& audio = AudioManager::Instance();
    EXPECT_FLOAT_EQ(audio.BGMVolume(), 1);
    audio.SetBGMVolume();
    EXPECT_FLOAT_EQ(audio.BGMVolume(), 0);
    audio.SetBGMVolume();
    EXPECT_FLOAT_EQ(audio.BGMVolume(), 1);
    audio.SetSoundVolume(0.4f);
    // Without an argument the call toggles: 0.4 goes to 1, and the next call takes 1 to 0, the
    // value then found in the save store.
    audio.SetSoundVolume();  // anything but exactly 1 becomes 1
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 1);
    audio.SetSoundVolume();
    EXPECT_FLOAT_EQ(GameDataManager::Instance().GetFloat("AudioSoundVolume", 1), 0);
}

TEST(Audio, MusicReplacesTheCurrentTuneAndCallbacksRun) {
    sw::World world;
    AudioManager& audio = AudioManager::Instance();
    bool began = false;
    audio.PlayMusic("YX_bgm", true, [&] { began = true; });
    EXPECT_TRUE(began);
    audio.PlayMusic("YX_other");
    EXPECT_EQ(audio.backend().CurrentMusic(), "YX_other");
    audio.PauseMusic();
    EXPECT_FALSE(audio.backend().IsMusicPlaying());
    audio.ResumeMusic();
    EXPECT_TRUE(audio.backend().IsMusicPlaying());
    sw::SoundHandle seen = 0;
    sw::SoundHandle h = audio.PlaySound("YX_button", false, [&](sw::SoundHandle p) { seen = p; });
    EXPECT_NE(h, 0u);
    EXPECT_EQ(seen, h);
}

// The gate is still shut when the effect is played, so OpenBackend must return without running the
// opener to its end on this thread.
TEST(Audio, TheDeviceOpensBehindTheGameAndMusicWaitsForIt) {
    sw::World world;
    AudioManager& audio = AudioManager::Instance();
    const sw::AudioBackend* silent = &audio.backend();
    std::promise<void> gate;
    std::shared_future<void> mayOpen = gate.get_future().share();
    const sw::AudioBackend* device = nullptr;
    audio.OpenBackend([&] {
        mayOpen.wait();
        auto opened = sw::MakeNullAudio("a stand-in sound device");
        device = opened.get();
        return opened;
    });
    // An effect while the device is still opening plays silently at once instead of waiting.
    EXPECT_NE(audio.PlaySound("YX_button"), 0u);
    EXPECT_EQ(&audio.backend(), silent);
    // The music waits for the device and plays on it.
    std::thread opener([&] { gate.set_value(); });
    // PlayMusic blocks until the device is there, so another thread has to open the gate; doing it
    // on this thread after the call would hang.
    audio.PlayMusic("YX_bgm");
    opener.join();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(&audio.backend(), device);
    EXPECT_EQ(audio.backend().CurrentMusic(), "YX_bgm");
    EXPECT_TRUE(audio.backend().IsMusicPlaying());
}

}  // namespace
}  // namespace Mirvane
