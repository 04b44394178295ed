#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Mirvane
