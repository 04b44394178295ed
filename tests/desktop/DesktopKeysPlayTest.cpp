// The desktop keys played through the real key input of the whole game: F11 asks the window
// for full screen and back, M mutes and unmutes without touching the volumes the player set,
// and the window's title follows the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "core/Save.h"
#include "desktop/GameWindow.h"
#include "platform/audio/AudioBackend.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "support/GameHarness.h"

namespace Mirvane {
namespace {

using test::GameHarness;

struct StandInWindow final : GameWindow {
    bool full = false;
    std::vector<std::string> titles;
    bool fullscreen() const override { return full; }
    void SetFullscreen(bool fullscreen) override { full = fullscreen; }
    void SetTitle(const std::string& title) override { titles.push_back(title); }
};

// The volumes as the sound device last heard them.
struct VolumeLog final : sw::AudioBackend {
    float* music;
    float* sound;
    VolumeLog(float* m, float* s) : music(m), sound(s) {}
    void PlayMusic(const std::string&, bool, std::function<void()>) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    bool IsMusicPlaying() const override { return false; }
    std::string CurrentMusic() const override { return {}; }
    sw::SoundHandle PlaySound(const std::string&, bool) override { return 1; }
    void StopSound(sw::SoundHandle) override {}
    void StopAllSounds() override {}
    void SetMusicVolume(float v) override { *music = v; }
    void SetSoundVolume(float v) override { *sound = v; }
};

struct DesktopKeysPlayTest : ::testing::Test {
    GameHarness game;
    StandInWindow window;
    float music = -1, sound = -1;

    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        GameWindowSlot::Instance().served = &window;
        AudioManager::Instance().SetBackend(std::make_unique<VolumeLog>(&music, &sound));
        game.StepSeconds(GameHarness::kFrame);
    }
    void TearDown() override { GameWindowSlot::Instance().served = nullptr; }
};

TEST_F(DesktopKeysPlayTest, F11TurnsFullScreenOnAndOff) {
    game.PressKey(sw::Key::F11);
    EXPECT_TRUE(window.full);
    game.PressKey(sw::Key::F11);
    EXPECT_FALSE(window.full);
    // A held key repeating is one press, not a flicker.
    sw::Input::Instance().PushKey(sw::Key::F11, true);
    sw::Input::Instance().PushKey(sw::Key::F11, true, true);
    sw::Input::Instance().PushKey(sw::Key::F11, true, true);
    sw::Input::Instance().PushKey(sw::Key::F11, false);
    game.StepSeconds(GameHarness::kFrame);
    EXPECT_TRUE(window.full);
}

TEST_F(DesktopKeysPlayTest, MMutesAndUnmutesKeepingThePlayersVolumes) {
    AudioManager::Instance().SetSoundVolume(0.5f);
    ASSERT_EQ(music, 1.0f);
    ASSERT_EQ(sound, 0.5f);

    game.PressKey(sw::Key::M);
    EXPECT_TRUE(AudioManager::Instance().muted());
    EXPECT_EQ(music, 0.0f);
    EXPECT_EQ(sound, 0.0f);
    EXPECT_EQ(Save::Get(keys::MusicVolume), 1.0f);  // the settings still say what the player set
    EXPECT_EQ(Save::Get(keys::SoundVolume), 0.5f);
    // A volume changed in the settings while muted is kept, and heard once unmuted.
    AudioManager::Instance().SetBGMVolume(0.25f);
    EXPECT_EQ(music, 0.0f);

    game.PressKey(sw::Key::M);
    EXPECT_FALSE(AudioManager::Instance().muted());
    EXPECT_EQ(music, 0.25f);
    EXPECT_EQ(sound, 0.5f);
}

TEST_F(DesktopKeysPlayTest, AnMTypedIntoAFieldIsALetter) {
    sw::Input::Instance().BeginTextInput();
    game.PressKey(sw::Key::M);
    sw::Input::Instance().EndTextInput();
    EXPECT_FALSE(AudioManager::Instance().muted());
    EXPECT_EQ(music, 1.0f);
}

TEST_F(DesktopKeysPlayTest, TheTitleIsTheGamesNameInThePlayersLanguage) {
    const struct {
        SystemLanguage language;
        const char* title;
    } cases[] = {
        {SystemLanguage::Chinese, "刮刮乐工坊"},
        {SystemLanguage::English, "Scratchworks"},
        {SystemLanguage::ChineseTraditional, "刮刮樂工坊"},
        {SystemLanguage::Japanese, "スクラッチ工房"},
        {SystemLanguage::Korean, "스크래치 공방"},
        {SystemLanguage::German, "Scratchworks"},  // a language the table does not write
    };
    for (const auto& c : cases) {
        LocalizationManager::Instance().ChangeLanguage(c.language);
        game.StepSeconds(GameHarness::kFrame);
        ASSERT_FALSE(window.titles.empty());
        EXPECT_EQ(window.titles.back(), c.title);
    }
    // Written when it changes, not every frame.
    const size_t written = window.titles.size();
    game.StepSeconds(1);
    EXPECT_EQ(window.titles.size(), written);
}

TEST(DesktopKeysHeadless, F11WithoutAWindowDoesNothingButSaySo) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    sw::LogCapture log;
    game.PressKey(sw::Key::F11);
    game.PressKey(sw::Key::F11);
    EXPECT_EQ(log.Count(sw::LogLevel::Error), 0u);
    EXPECT_TRUE(log.Contains("F11"));
}

}  // namespace
}  // namespace Mirvane
