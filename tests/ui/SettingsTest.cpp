// The settings panel: its switches as the device left them, the music switch's hidden count, the
// language list, and Escape.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "core/Save.h"
#include "core/Util.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiText.h"
#include "ui/UIGM.h"
#include "ui/UISettingPanel.h"

namespace Mirvane::test {
namespace {

// Opens the settings panel in a laid-out interface, taps its widgets at their places on the screen
// and checks both what the panel shows and what the managers and the save hold afterwards. Open
// brings the panel up and lets its entrance finish; Active, Switch and TextOf then look widgets up
// by path below the interface root. The audio volumes, the vibration setting and the language live
// in singletons, so the tests set the values they depend on before opening the panel, or rely on
// the starting ones.
constexpr const char* kPanel = "PopUpLevel/UISettingPanel/";
constexpr const char* kRows = "PopUpLevel/UISettingPanel/Bg/Rows/";

struct Settings : ShellWorld {
    UISettingPanel* Open() {
        UISettingPanel* panel = ui().OpenUI<UISettingPanel>(UILevel::PopUp);
        StepSeconds(1);  // the entrance has played
        return panel;
    }
    // True only if the widget and all its parents are active. A missing path reads as inactive
    // too, so a wrong path shows up only where true is expected.
    bool Active(const std::string& path) {
        sw::Transform* t = ui().GetUIRoot().Find(path);
        return t && t->gameObject().activeInHierarchy();
    }
    // The path starts at the rows, unlike those of Active and TextOf, which start at the interface
    // root.
    sw::Toggle* Switch(const std::string& path) {
        sw::Transform* t = ui().GetUIRoot().Find(kRows + path);
        return t ? t->gameObject().GetComponent<sw::Toggle>() : nullptr;
    }
    // A missing widget gives "(none)", which fails a comparison readably; a widget that is found
    // must carry a UiText.
    std::string TextOf(const std::string& path) {
        sw::Transform* t = ui().GetUIRoot().Find(path);
        return t ? t->gameObject().GetComponent<sw::UiText>()->text() : "(none)";
    }
};

TEST_F(Settings, TheSwitchesShowTheDeviceAsItIsAndLeaveItSo) {
    struct Case {
        float music, sound;
        bool vibrate;
    };
    // Across the four cases each switch is seen both on and off, in differing combinations. A
    // switch counts as on for any volume but zero.
    for (Case c : {Case{0, 1, true}, Case{1, 0, false}, Case{0, 0, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.music << " " << c.sound << " " << c.vibrate);
        AudioManager::Instance().SetBGMVolume(c.music);
        AudioManager::Instance().SetSoundVolume(c.sound);
        Util::Instance().SetEnableVibrate(c.vibrate);
        ASSERT_NE(Open(), nullptr);
        const bool music = c.music != 0, sound = c.sound != 0;
        EXPECT_EQ(Switch("Music/togMusic")->isOn(), music);
        EXPECT_EQ(Active(std::string(kRows) + "Music/togMusic/rtMusicOn"), music);
        EXPECT_EQ(Active(std::string(kRows) + "Music/togMusic/rtMusicOff"), !music);
        EXPECT_EQ(Switch("Sound/togSound")->isOn(), sound);
        EXPECT_EQ(Active(std::string(kRows) + "Sound/togSound/rtSoundOff"), !sound);
        EXPECT_EQ(Switch("Vibration/togVibration")->isOn(), c.vibrate);
        // Setting a switch while the panel opens can count as a change, as the music counter below
        // shows, so the device's values are read again to prove that opening did not alter them.
        EXPECT_EQ(AudioManager::Instance().BGMVolume(), c.music);
        EXPECT_EQ(AudioManager::Instance().SoundVolume(), c.sound);
        EXPECT_EQ(Util::Instance().IsEnableVibrate(), c.vibrate);
        // The panel is closed and a frame passes, so the next case opens it afresh with its own
        // values.
        ui().CloseUI<UISettingPanel>();
        StepFrame();
    }
}

// Nothing is set beforehand: the test relies on all three switches being on at the start, so that
// one tap turns each off.
TEST_F(Settings, TappingASwitchChangesWhatItSays) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Tap(std::string(kRows) + "Music/togMusic"));
    EXPECT_EQ(AudioManager::Instance().BGMVolume(), 0);
    EXPECT_TRUE(Active(std::string(kRows) + "Music/togMusic/rtMusicOff"));
    ASSERT_TRUE(Tap(std::string(kRows) + "Sound/togSound"));
    EXPECT_EQ(AudioManager::Instance().SoundVolume(), 0);
    ASSERT_TRUE(Tap(std::string(kRows) + "Vibration/togVibration"));
    EXPECT_FALSE(Save::Get(keys::Vibrate));
}

// Opening with the music on counts one change; nineteen taps make twenty.
TEST_F(Settings, TheTwentiethMusicChangeRevealsTheDeveloperButton) {
    UIGM* gm = UIGM::Create();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->btnGM, nullptr);
    EXPECT_FALSE(gm->btnGM->activeSelf());  // the shipped settings hide it
    // The music must be on before the panel opens, since that is what makes the opening count as
    // the first change.
    AudioManager::Instance().SetBGMVolume(1);
    UISettingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ClickTimes, 1);
    // Taps count in both directions, off and on alike: 1 + 18 = 19 leaves the button hidden, and
    // the next tap makes 20.
    for (int i = 0; i < 18; ++i)
        ASSERT_TRUE(Tap(std::string(kRows) + "Music/togMusic"));
    EXPECT_EQ(panel->ClickTimes, 19);
    EXPECT_FALSE(gm->btnGM->activeSelf());
    ASSERT_TRUE(Tap(std::string(kRows) + "Music/togMusic"));
    EXPECT_TRUE(gm->btnGM->activeSelf());
}

TEST_F(Settings, TheLanguageListNamesEachLanguageInItselfAndSwitchesEveryTextAtOnce) {
    // Starting in Chinese makes the later change of the title to English visible.
    LocalizationManager::Instance().ChangeLanguage(SystemLanguage::Chinese);
    ASSERT_NE(Open(), nullptr);
    const std::string list = std::string(kPanel) + "Bg/Languages/Content/";
    struct Item {
        const char* name;
        const char* label;
    };
    for (Item item : {Item{"English", "English"}, Item{"Chinese", "简体中文"},
                      Item{"ChineseTraditional", "繁體中文"}, Item{"Japanese", "日本語"},
                      Item{"Korean", "한국어"}})
        EXPECT_EQ(TextOf(list + item.name + "/Label"), item.label) << item.name;
    const std::string title = std::string(kPanel) + "Bg/Header/Title";
    EXPECT_EQ(TextOf(title), "设置");

    ASSERT_TRUE(Tap(list + "English"));
    EXPECT_EQ(LocalizationManager::Instance().curLanguage, SystemLanguage::English);
    EXPECT_EQ(TextOf(title), "Settings");
    EXPECT_EQ(TextOf(std::string(kRows) + "Music/Label"), "Music");
    EXPECT_EQ(TextOf(list + "Japanese/Label"), "日本語");  // names stay in their own language
    // The save keeps the name with its quotation marks, while StoredLanguage gives back the plain
    // enum value.
    EXPECT_EQ(Save::Get(keys::Language), "\"English\"");
    EXPECT_EQ(LocalizationManager::StoredLanguage(), SystemLanguage::English);

    ASSERT_TRUE(Tap(list + "Japanese"));
    // The expected text is looked up after the tap, so it comes from the table in Japanese, the
    // language just chosen.
    EXPECT_EQ(TextOf(title), AsLocalization("UI_Settings"));
    EXPECT_EQ(LocalizationManager::StoredLanguage(), SystemLanguage::Japanese);
}

TEST_F(Settings, EscapeClosesIt) {
    ASSERT_NE(Open(), nullptr);
    // Press and release both arrive before the one frame that is stepped, and that frame is enough
    // to close the panel and take it off the pop-up list.
    sw::Input::Instance().PushKey(sw::Key::Escape, true);
    sw::Input::Instance().PushKey(sw::Key::Escape, false);
    StepFrame();
    EXPECT_EQ(ui().GetUI<UISettingPanel>(), nullptr);
    EXPECT_TRUE(ui().AllPopUI.empty());
}

}  // namespace
}  // namespace Mirvane::test
